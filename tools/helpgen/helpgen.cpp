// Typesets the program's help documents: one HTML source per language into the PDF that the help
// command opens. Run at build time; the pictures in the text are the program's own tool-bar icons.
//   lumivo_helpgen <source.html> <icon folder> <target.pdf> [<preview.png>]
// The optional preview is the text laid out on A4-wide pages as one picture, for looking at it.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s <source.html> <icon folder> <target.pdf> [<preview.png>]\n", argv[0]);
        return 2;
    }
    // No display is needed to typeset.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(source.readAll());

    QPdfWriter writer(QString::fromLocal8Bit(argv[3]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    writer.setResolution(144);
    writer.setCreator("HDR Lumivo");

    QTextDocument document;
    const QString icons = QString::fromLocal8Bit(argv[2]);
    const QRegularExpression picture("<img src=\"([^\"]+)\"");
    for (auto match = picture.globalMatch(html); match.hasNext();) {
        const QString name = match.next().captured(1);
        const QImage image(icons + "/" + name);
        if (image.isNull()) {
            std::fprintf(stderr, "missing picture %s\n", qPrintable(name));
            return 1;
        }
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    document.setDefaultStyleSheet("body { font-family: 'DejaVu Sans', sans-serif; font-size: 10pt; }"
                                  "h1 { font-size: 20pt; color: #1c2a5c; }"
                                  "h2 { font-size: 13pt; color: #1c2a5c; margin-top: 14px; }"
                                  "p { margin-bottom: 6px; }");
    document.setHtml(html);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    document.print(&writer);
    if (argc == 5) {
        document.setPageSize(QSizeF(595, 842));
        QImage preview(595, static_cast<int>(document.size().height()), QImage::Format_RGB32);
        preview.fill(Qt::white);
        QPainter painter(&preview);
        document.drawContents(&painter);
        painter.end();
        preview.save(QString::fromLocal8Bit(argv[4]));
    }
    return QFile::exists(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
