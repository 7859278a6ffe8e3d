/*
 * Opens the kernel source embedded as a Qt resource and checks its opening, two declarations of
 * its head, and that the head precedes the kernels.
 */
#include <gtest/gtest.h>

#include <QFile>

namespace {

TEST(KernelSource, ResourceHoldsTheHeadAndTheFragments) {
    QFile file(":/kernels/MP_calc.cl");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("// ----"));
    EXPECT_TRUE(text.contains("typedef struct Params {"));
    EXPECT_TRUE(text.contains("#define MP_EPSILON 0.001f"));
    // the head comes before every kernel section
    EXPECT_LT(text.indexOf("typedef struct Params"), text.indexOf("__kernel"));
}

} // namespace
