#include "codec/UserRecords.h"

#include "codec/Record.h"

namespace codec {
namespace {

template <class Account>
void boundAddresses(Fields& f, Account& r) {
    f.text(g_lpvexoXmlIPV4, r.struUserIP.szIpV4);
    f.mac(g_lpvexoXmlMAC, r.byMacAddr);
}

/// The per-channel rights that every form lists in the same order; `rights` says how one array travels.
template <class Account, class Rights>
void channelRights(Account& r, Rights rights) {
    rights(g_lpvexoXmlEnablePreview, r.byRemotePreview);
    rights(g_lpvexoXmlEnableLocalPlayBack, r.byLocalPlayback);
    rights(g_lpvexoXmlEnableRemotePlayBack, r.byRemotePlayback);
    rights(g_lpvexoXmlEnableLocalRec, r.byLocalRecord);
    rights(g_lpvexoXmlEnableRemoteRec, r.byRemoteRecord);
    rights(g_lpvexoXmlEnableLocalPTZ, r.byLocalPTZ);
    rights(g_lpvexoXmlEnableRemotePTZ, r.byRemotePTZ);
    rights(g_lpvexoXmlLocalBackup, r.byLocalBackup);
}

void accounts(Fields& f, VEXO_NET_DVR_USER& r) {
    f.repeated(g_lpvexoXmlUser, r.struUser, account);
}

void accountsV2(Fields& f, VEXO_NET_DVR_USER_V2& r) {
    f.repeated(g_lpvexoXmlUser, r.struUser, accountV2);
}

}  // namespace

void account(Fields& f, VEXO_NET_DVR_USER_INFO& r) {
    const auto rights = [&f](std::string_view name, auto& flags) {
        f.absentMeansZero().mask(name, flags).absentMeansZero(false);
    };
    // The local preview right comes last where position counts, and otherwise stands with the other rights.
    const bool previewLast = f.style().byPosition;

    rights(g_lpvexoXmlLocalRight, r.byLocalRight);
    rights(g_lpvexoXmlRemoteRight, r.byRemoteRight);
    channelRights(r, rights);
    if (!previewLast) {
        rights(g_lpvexoXmlLocalPreviewRight, r.byLocalPreview);
    }
    f.number(g_lpvexoXmlPriority, r.byPriority);
    f.text(g_lpvexoXmlNameEx, r.szUserName);
    f.text(g_lpvexoXmlPwdEx, r.szPassword);
    boundAddresses(f, r);
    if (previewLast) {
        rights(g_lpvexoXmlLocalPreviewRight, r.byLocalPreview);
    }
}

void accountV2(Fields& f, VEXO_NET_DVR_USER_INFO_V2& r) {
    const auto rights = [&f](std::string_view name, auto& flags) { f.child(name).numbers(kAttributes, flags); };

    f.text(g_lpvexoXmlNameEx, r.szUserName);
    f.text(g_lpvexoXmlPwdEx, r.szPassword);
    f.number(g_lpvexoXmlPriority, r.byPriority);
    boundAddresses(f, r);
    rights(g_lpvexoXmlLocalRight, r.byLocalRight);
    rights(g_lpvexoXmlRemoteRight, r.byRemoteRight);
    rights(g_lpvexoXmlLocalPreviewRight, r.byLocalPreview);
    channelRights(r, rights);
}

}  // namespace codec

using namespace codec;

TRELLIS_FIELDS(VEXO_NET_DVR_USER, accounts, kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_USER_V2, accountsV2, kSizeWord | kOnlyVersion1)
