#pragma once

namespace ostravel {

/// The pages outside the game that its windows link to.
enum class OutsideAddress {
    MakerSite,
    SupportMail,
    PolicyPage,
    ConsentPage,
    AdvertisingNetworkPolicy,
    MailServiceTerms,
    IntroSoundSource,
    IntroSoundLicence,
    PictureSource,
};

/// Opens those pages at the addresses that assets/Settings/OutsideAddresses.json gives them.
class OutsideAddresses {
public:
    /// In the browser or the mail app. An address that is not set logs one line and opens nothing.
    static void Open(OutsideAddress which);
};

} // namespace ostravel
