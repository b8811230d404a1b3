#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Province.h"
#include "school/lieux/Ville.h"
#include "school/types/Telephone.h"

#include <QString>
#include <cstdint>

class TParametresContact;

// A postal address, three telephones, an e-mail address, a web site and the consents to be
// reached by each channel; pupils, guardians, staff, establishments, companies and rooms
// name their row by number.
struct TypeCoordonnees {
    uint32_t Ident;
    QString Adresse1;
    QString Adresse2;
    QString Adresse3;
    QString Adresse4;
    QString CodePostal;
    uint32_t NumeroVille;       // 0 allowed
    uint32_t NumeroDepartement; // 0 allowed
    uint32_t NumeroPays;        // 0 allowed
    bool AdressePrivee;
    TypeTelephone TelephoneFixe;
    TypeTelephone TelephonePortable;
    bool SMSAutorise;
    TypeTelephone AutreTelephone;
    QString Email;
    bool EmailAutorise;
    // Messages of the discussion area are forwarded by e-mail.
    bool DiscussionVersEmail;
    bool CourrierPapierAutorise;
    QString SiteInternet;
    uint32_t NumeroProvince; // 0 allowed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoordonnees, TAV_CHAMP(Ident), TAV_CHAMP(Adresse1),
                             TAV_CHAMP(Adresse2), TAV_CHAMP(Adresse3), TAV_CHAMP(Adresse4),
                             TAV_CHAMP(CodePostal), TAV_CHAMP(NumeroVille),
                             TAV_CHAMP(NumeroDepartement), TAV_CHAMP(NumeroPays),
                             TAV_CHAMP(AdressePrivee), TAV_CHAMP(TelephoneFixe),
                             TAV_CHAMP(TelephonePortable), TAV_CHAMP(SMSAutorise),
                             TAV_CHAMP(AutreTelephone), TAV_CHAMP(Email), TAV_CHAMP(EmailAutorise),
                             TAV_CHAMP(DiscussionVersEmail), TAV_CHAMP(CourrierPapierAutorise),
                             TAV_CHAMP(SiteInternet), TAV_CHAMP(NumeroProvince))

class TXiCoordonnees_Base : public TXiClientServeur<TypeCoordonnees> {
    TAV_CLASSE_XI(TXiCoordonnees_Base, TXiClientServeur_)
public:
    // The contact block gives the default mobile prefix.
    TXiCoordonnees_Base(TParametresContact &AContact, TXiDepartement &ADepartements, TXiPays &APays,
                        TXiProvince &AProvinces, TXiVille &AVilles);

    void DeclarerReferencements() override;

protected:
    TParametresContact &FContact;
    TXiDepartement &FDepartements;
    TXiPays &FPays;
    TXiProvince &FProvinces;
    TXiVille &FVilles;
    TIndexComparaison<TypeCoordonnees> *FIndexCodePostal;
    TIndexComparaison<TypeCoordonnees> *FIndexTelephoneFixe;
    TIndexComparaison<TypeCoordonnees> *FIndexDepartement;
    TIndexComparaison<TypeCoordonnees> *FIndexPays;
    TIndexComparaison<TypeCoordonnees> *FIndexProvince;
    TIndexComparaison<TypeCoordonnees> *FIndexVille;
};

class TXiCoordonnees : public TXiCoordonnees_Base {
    TAV_CLASSE_XI(TXiCoordonnees, TXiCoordonnees_Base)
public:
    using TXiCoordonnees_Base::TXiCoordonnees_Base;

    // Paper mail allowed; the mobile's prefix the base's telephone prefix at the call.
    void ValeursParDefautDe(TypeCoordonnees &ARecord) const override;

    TCardinalDynArray CoordonneesDuDepartement(uint32_t ADepartement) const;
    TCardinalDynArray CoordonneesDuPays(uint32_t APays) const;
    TCardinalDynArray CoordonneesDeProvince(uint32_t AProvince) const;
    TCardinalDynArray CoordonneesDeVille(uint32_t AVille) const;
    // The row's own department, else that of its town; 0 when none.
    uint32_t NumeroDepartementDeCoordonnees(uint32_t ACoordonnees) const;
    uint32_t GetNumeroVille(uint32_t ACoordonnees) const;
    uint32_t GetNumeroPays(uint32_t ACoordonnees) const;
    QString GetEmail(uint32_t ACoordonnees) const;
    QString LibelleVilleDeCoordonnees(uint32_t ACoordonnees) const;
    QString NomPaysDeCoordonnees(uint32_t ACoordonnees) const;
    QString CodePaysDeCoordonnees(uint32_t ACoordonnees) const;
    // Some address line is not empty.
    bool AvecAdresse(uint32_t ACoordonnees) const;

    // The same address: postal codes and telephones that do not contradict each other, or
    // else address texts similar at 50 %.
    static bool CoordonneesSimilaires(const TypeCoordonnees &A, const TypeCoordonnees &B);
    // Two live similar rows whose towns, when both have one, and departments, when both
    // have one, are equivalent.
    bool CoordonneesEquivalentes(uint32_t A, uint32_t B) const;
    // Two live similar rows whose towns, when both have one, are equivalent and whose
    // countries, when both have one, are the same.
    bool OntMemeAdresse(uint32_t A, uint32_t B) const;
    // Completes ADestination from ASource: distinct address lines, missing places,
    // telephones and e-mail. The destination keeps its identifier and its text-message and
    // paper-mail consents.
    static void FusionnerCoordonnees(TypeCoordonnees &ADestination, const TypeCoordonnees &ASource);
};
