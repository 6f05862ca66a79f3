#include "tests/support/Opravneni.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

Opravneni::Opravneni(const QString& cestaSouboru, QFile::Permissions opravneni)
    : cesta_(cestaSouboru), puvodni_(QFile::permissions(cestaSouboru)) {
    QFile::setPermissions(cesta_, opravneni);
}

Opravneni::~Opravneni() { QFile::setPermissions(cesta_, puvodni_); }

namespace {
constexpr unsigned prekonavaOpravneni = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool schopnosti(__user_cap_data_struct (&data)[2], bool nastavit) {
    __user_cap_header_struct hlavicka{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(nastavit ? SYS_capset : SYS_capget, &hlavicka, data) == 0;
}
}  // namespace

BezPrivilegii::BezPrivilegii() {
    __user_cap_data_struct data[2] = {};
    if (!schopnosti(data, false) || (data[0].effective & prekonavaOpravneni) == 0)
        return;
    puvodni_ = data[0].effective;
    data[0].effective &= ~prekonavaOpravneni;
    zmeneno_ = schopnosti(data, true);
    EXPECT_TRUE(zmeneno_) << "the capabilities that override file permissions stay on";
}

BezPrivilegii::~BezPrivilegii() {
    if (!zmeneno_)
        return;
    __user_cap_data_struct data[2] = {};
    schopnosti(data, false);
    data[0].effective = puvodni_;
    schopnosti(data, true);
}
