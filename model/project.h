#pragma once
// Project participants: every object with something to store in a project registers itself at
// construction in a table of eight slots; saving and loading a project call every registered participant
// in slot order with the project's settings file and its data folder.

#include <QSettings>
#include <QString>

#include <atomic>

class IProject {
  public:
    static constexpr int kSlots = 8;

    /// Takes the lowest free slot; with all eight taken the participant is not registered.
    IProject();
    /// A participant that stays out of the table (work of its own, such as a batch run's series).
    struct SUnregistered {};
    explicit IProject(SUnregistered) {}
    /// Frees the participant's slot.
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    virtual void SaveProject(QSettings& settings, const QString& dataFolder) const = 0;
    virtual void LoadProject(QSettings& settings, const QString& dataFolder) = 0;

    /// Saves every registered participant, slot 0 to 7; s_bSaving is true meanwhile. False when a
    /// participant said (MarkSaveFailed) that something of its share did not reach the disk.
    static bool Save(QSettings& settings, const QString& dataFolder);
    /// Called by a participant during Save when a file of its share could not be written, with the
    /// system's error number where the system gave one (any thread).
    static void MarkSaveFailed(int error = 0);
    /// The system's error number of the first failure of the last Save that gave one (0: none).
    static int SaveError();
    /// Loads every registered participant, slot 0 to 7; s_bLoading is true meanwhile.
    static void Load(QSettings& settings, const QString& dataFolder);
    /// Whether this participant holds a slot.
    bool IsRegistered() const;

    static IProject* s_ppPtr[kSlots];
    static bool s_bSaving;
    static bool s_bLoading;

  private:
    static std::atomic<bool> s_bSaveFailed;
    static std::atomic<int> s_iSaveError;
};
