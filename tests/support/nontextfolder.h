#pragma once
// A folder whose name holds bytes that are no valid text, as a name made on another system can, in a
// temporary folder of its own. Qt cannot remove such a name: the folder gets a readable name again at
// the end, so the temporary folder can go.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstdio>

namespace testimg {

class CNonTextFolder {
  public:
    /// `name` is the folder's own name, as bytes.
    explicit CNonTextFolder(const QByteArray& name)
        : m_Path(QFile::encodeName(m_Top.path()) + "/" + name),
          m_bMade(m_Top.isValid() && ::mkdir(m_Path.constData(), 0700) == 0) {}
    ~CNonTextFolder() {
        if (m_bMade)
            std::rename(m_Path.constData(), QFile::encodeName(m_Top.filePath("renamed")).constData());
    }
    CNonTextFolder(const CNonTextFolder&) = delete;
    CNonTextFolder& operator=(const CNonTextFolder&) = delete;

    bool isValid() const { return m_bMade; }
    /// The folder's path as bytes.
    const QByteArray& path() const { return m_Path; }
    /// The temporary folder it lies in, whose own name is text.
    const QTemporaryDir& top() const { return m_Top; }

  private:
    QTemporaryDir m_Top;
    QByteArray m_Path;
    bool m_bMade;
};

} // namespace testimg
