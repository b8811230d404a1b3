/*
 * Declares the two stored layouts of the contact details, a class for each, and the creator of the
 * table. Both classes convert to the same article, so the rest of the program does not see which
 * layout a base uses. The current class reads and writes, while the older one declares a reading
 * conversion only. A field added to the current layout therefore needs a value chosen for it in
 * the older reading too.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/lieux/Coordonnees.h"

#include <QString>

#include <cstdint>

// "COORDONNEES": the contact details, two layouts; every reference may be 0. A telephone
// keeps the digits of its code and the last 12 digits of its number, both ways.
struct TypeNetCoordonnees {
    uint32_t Ident;
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    // This identifier and the other Ident fields that follow are translated through their tables
    // and not copied, as the article holds record numbers instead.
    uint32_t IdentVille;
    uint32_t IdentDepartement;
    uint32_t IdentPays;
    bool AdressePrivee;
    TypeTelephone TelephoneFixe;
    TypeTelephone TelephonePortable;
    bool SMSAutorise;
    TypeTelephone AutreTelephone;
    QString EMail;
    bool EMailAutorise;
    // Placed in the middle of the row, so the older layout is not simply the start of this one and
    // the two need separate descriptions.
    bool DiscussionVersEmail;
    bool CourrierPapierAutorise;
    QString SiteInternet;
    uint32_t IdentProvince;
};
// Lists the fields in the order of the struct, the province last; keep the two in step.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCoordonnees, TAV_CHAMP(Ident), TAV_CHAMP(Adresse1),
                             TAV_CHAMP(Adresse2), TAV_CHAMP(Adresse3), TAV_CHAMP(Adresse4),
                             TAV_CHAMP(CodePostal), TAV_CHAMP(IdentVille),
                             TAV_CHAMP(IdentDepartement), TAV_CHAMP(IdentPays),
                             TAV_CHAMP(AdressePrivee), TAV_CHAMP(TelephoneFixe),
                             TAV_CHAMP(TelephonePortable), TAV_CHAMP(SMSAutorise),
                             TAV_CHAMP(AutreTelephone), TAV_CHAMP(EMail), TAV_CHAMP(EMailAutorise),
                             TAV_CHAMP(DiscussionVersEmail), TAV_CHAMP(CourrierPapierAutorise),
                             TAV_CHAMP(SiteInternet), TAV_CHAMP(IdentProvince))

// Below 26: the fixed and other telephones as plain texts, no forwarding by e-mail nor
// province.
struct TypeNetCoordonneesAvant26_0_0 {
    uint32_t Ident;
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t IdentVille;
    uint32_t IdentDepartement;
    uint32_t IdentPays;
    bool AdressePrivee;
    // A text here and a TypeTelephone in the current layout, as for AutreTelephone, while the
    // mobile has the same type in both.
    QString TelephoneFixe;
    TypeTelephone TelephonePortable;
    bool SMSAutorise;
    QString AutreTelephone;
    QString EMail;
    bool EMailAutorise;
    bool CourrierPapierAutorise;
    QString SiteInternet;
};
// Describes rows that older bases already hold, so it must stay as it is when the current layout
// changes.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCoordonneesAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Adresse1),
                             TAV_CHAMP(Adresse2), TAV_CHAMP(Adresse3), TAV_CHAMP(Adresse4),
                             TAV_CHAMP(CodePostal), TAV_CHAMP(IdentVille),
                             TAV_CHAMP(IdentDepartement), TAV_CHAMP(IdentPays),
                             TAV_CHAMP(AdressePrivee), TAV_CHAMP(TelephoneFixe),
                             TAV_CHAMP(TelephonePortable), TAV_CHAMP(SMSAutorise),
                             TAV_CHAMP(AutreTelephone), TAV_CHAMP(EMail), TAV_CHAMP(EMailAutorise),
                             TAV_CHAMP(CourrierPapierAutorise), TAV_CHAMP(SiteInternet))

class TNetCoordonnees : public TNetViVurType<TypeCoordonnees, TypeNetCoordonnees> {
    TAV_CLASSE(TNetCoordonnees, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // Fills the whole article, reporting through AErreurs a reference that cannot be translated.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCoordonnees &ANet,
                            TypeCoordonnees &AArticle, uint8_t AFlag) override;
    // The reverse path: the row is reset, then filled from the article.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCoordonnees &AArticle,
                          TypeNetCoordonnees &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The plain telephones read as numbers without a code; no forwarding by e-mail, no province.
class TNetCoordonneesAvant26_0_0
    : public TNetViVurTypeAncien<TypeCoordonnees, TypeNetCoordonneesAvant26_0_0> {
    TAV_CLASSE(TNetCoordonneesAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Must give a value to the article fields its row lacks, since no other step does it for this
    // layout.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCoordonneesAvant26_0_0 &ANet,
                            TypeCoordonnees &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo bases, 16 in timetable bases, 12 in Dorvane bases, always in the
// others.
struct TInstanciateurCoordonnees {
    // Picks the class from the version of ABase and the minimum version from its product.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
