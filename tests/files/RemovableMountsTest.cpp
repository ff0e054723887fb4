/*
 * Tests that removableMountsIn keeps only /dev entries whose mount point lies beneath /media,
 * /run/media or /mnt, turning octal escapes such as \040 into a space. /home/media/x, /mntx, tmpfs
 * and network mounts are dropped, and the incomplete \04 stays as written.
 */
#include "files/RemovableMounts.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vlt::test {
namespace {

TEST(RemovableMountsTest, KeepsBlockDevicesUnderTheRemovableFoldersAndDecodesEscapes) {
    std::istringstream table(
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/sdb1 /media/user/SD\\040CARD vfat rw 0 0\n"
        "/dev/sdc1 /run/media/anna/Back\\134slash exfat rw 0 0\n"
        "/dev/sdd1 /mnt/usb\\011tab vfat rw 0 0\n"
        "tmpfs /mnt tmpfs rw 0 0\n"
        "tmpfs /media tmpfs rw 0 0\n"
        "/dev/sde1 /home/media/x ext4 rw 0 0\n"
        "/dev/sdf1 /mntx ext4 rw 0 0\n"
        "/dev/sdg1 /media/odd\\04 vfat rw 0 0\n"
        "tools /mnt/sandbox/tools tmpfs ro 0 0\n"
        "server:/export /mnt/share nfs rw 0 0\n"
        "\n");
    EXPECT_EQ(files::removableMountsIn(table),
              (std::vector<std::string>{"/media/user/SD CARD", "/run/media/anna/Back\\slash", "/mnt/usb\ttab",
                                        "/media/odd\\04"}));
}

}  // namespace
}  // namespace vlt::test
