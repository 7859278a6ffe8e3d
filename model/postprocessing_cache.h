#pragma once
// What a preset chain keeps of its last run on a small working buffer (the preview's, a thumbnail's): the
// picture at the input of some operators, so that a change of operator k, a slider of the expert panel,
// recalculates from operator k's input instead of running every operator before it again. The operators
// in front are often the slow ones (the looks begin by cleaning the merged picture) and their output does
// not change while the user works on a later row.
//
// A kept picture is used only when everything its operators read is as it was: the input picture, byte
// for byte; every field and parameter of each operator in front of it; and the state every kernel of the
// chain reads beside its rows (see CPostProcessing::ChainState). The chain then gives the same bytes as a
// run over the whole stack.

#include <QByteArray>
#include <QSize>

#include <memory>
#include <vector>

class CChainCache {
  public:
    /// Pictures of at most this many pixels are kept (4.2 MP): the preview and the thumbnails, never a
    /// full-size picture, whose copies would cost more memory than its recalculation costs time.
    static long long MaxPixels();
    /// Sets that limit (tests).
    static void SetMaxPixels(long long pixels);

    /// The cache of the working buffer the main window shows, or of the preview buffer the tiles use; null
    /// on any thread but the one the program started on. The caches serve the window's preview and the
    /// thumbnails, which run there; a chain on another thread (a batch run's) keeps no picture and uses
    /// none, so nothing shared is touched without a lock, and what it calculates is never worth keeping.
    static CChainCache* Of(bool preview);

    /// Begins a run over a buffer of `size` pixels that holds the input picture: `state` is the chain's
    /// state, `operators` the key of every operator in stack order. Returns the operator index the run
    /// starts at; above 0 the buffer now holds the picture at that operator's input and `seed` the random
    /// generator's value there. Also decides which operator inputs this run keeps (Keeps).
    int Begin(const QByteArray& state, const std::vector<QByteArray>& operators, unsigned short* buffer,
              QSize size, int* seed);
    /// Whether this run keeps the picture at the input of operator `index` (the stack's size: its output).
    bool Keeps(int index) const;
    /// Keeps the buffer as the picture at the input of operator `index`, with the generator's `seed`.
    void Keep(int index, const unsigned short* buffer, int seed);
    /// Forgets every picture but the input's copy and the stack's output: a run on the same picture with
    /// the same stack still begins at its end (the preview again after a full-size save).
    void Trim();
    /// Forgets every picture and frees the memory.
    void Clear();

  private:
    struct SPicture {
        int index = -1; // operator whose input it is; -1: unused
        int seed = 0;
        std::unique_ptr<unsigned short[]> pixels;
    };
    size_t pictureValues() const { return size_t(m_Size.width()) * size_t(m_Size.height()) * 3; }
    SPicture* find(int index);
    void forgetFrom(int index);

    QByteArray m_State;
    std::vector<QByteArray> m_Operators;
    QSize m_Size;
    std::unique_ptr<unsigned short[]> m_Input; // the input picture of the kept ones
    std::vector<SPicture> m_Pictures;          // blocks stay allocated while the size stays
    std::vector<int> m_Keep;                   // operator inputs this run keeps
    int m_iEdited = -1;                        // the operator the last changed run began at
};
