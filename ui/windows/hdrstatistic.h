#pragma once
// Usage counters kept across runs in "statistic.ini" of the per-user folder. The whole file is rewritten
// on every raise, so it is current whenever the process ends.

#include <QMutex>
#include <QString>

#include <vector>

class HDRStatistic {
  public:
    HDRStatistic();
    virtual ~HDRStatistic() = default;

    /// Raises the named counter (add rule) or lets it take a larger value (maximum rule), then rewrites
    /// the file; an unknown name only rewrites it.
    void HandleValue(QString name, int amount);
    void FromSettings();
    void ToSettings();
    /// Rebuilds the statistics page (rich text) from the counters and returns it.
    const QString& CreateText();

    /// The counter's current value, or 0 for an unknown name.
    int Value(const QString& name) const;
    /// The keys of the form's counters, in file order.
    static QStringList Keys();

  private:
    QString FilePath() const;
    /// Writes the file; the caller holds the lock.
    void WriteLocked();
    /// The counter's value; the caller holds the lock.
    int ValueLocked(const char* key) const;
    QString m_strText;
    std::vector<int> m_Counters;
    // The batch thread raises two counters too; one lock keeps each raise and its rewrite together.
    mutable QMutex m_Mutex;
};
