#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/eleves/ModificationSiecle.h"
#include "school/familles/Profession.h"
#include "school/familles/Situation.h"
#include "school/lieux/Coordonnees.h"
#include "school/tables/O365.h"
#include "school/types/Telephone.h"

#include <QString>
#include <cstdint>

// A pupil's parent or other guardian. Which pupils, and in which rank, the pupil-guardian
// links say.
struct TypeResponsable {
    uint32_t Ident;
    QString Nom; // with Prenoms, the civility and the contact row, unique
    QString NomDeNaissance;
    QString Prenoms;
    TDateTime DateNaissance;
    QString NumeroInsee;      // unique once trimmed, unless blank
    uint32_t NumeroSituation; // 0 allowed
    uint32_t NumeroCivilite;  // 0 allowed
    bool EstExtrait;
    uint32_t NumeroProfession; // 0 allowed
    uint32_t IdPrv;            // IdPrvAucun when none; any other value unique
    bool DestinataireInfosGenerales;
    uint32_t NbEnfantsACharge;
    uint32_t NbEnfantsSecondDegre;
    uint32_t NbEnfantsEtablissement;
    uint32_t NumeroCoordonnees;            // 0 allowed
    uint32_t NumeroAuthentifiant;          // never 0
    uint32_t NumeroAuthentifiantENT;       // never 0
    uint32_t NumeroAuthentifiantCAS;       // 0 allowed
    uint32_t NumeroAuthentifiantImportENT; // 0 allowed
    uint32_t NumeroO365;                   // 0 allowed
    uint32_t IdentSconet;                  // 0 = none
    TDateTime DateImportSiecle;
    TypeModificationsSiecleResponsable ModificationsSiecle;
    bool InterdictionReponseMessage;
    bool EstMembreDuCA;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeResponsable, TAV_CHAMP(Ident), TAV_CHAMP(Nom), TAV_CHAMP(NomDeNaissance),
    TAV_CHAMP(Prenoms), TAV_CHAMP_DATE(DateNaissance), TAV_CHAMP(NumeroInsee),
    TAV_CHAMP(NumeroSituation), TAV_CHAMP(NumeroCivilite), TAV_CHAMP(EstExtrait),
    TAV_CHAMP(NumeroProfession), TAV_CHAMP(IdPrv), TAV_CHAMP(DestinataireInfosGenerales),
    TAV_CHAMP(NbEnfantsACharge), TAV_CHAMP(NbEnfantsSecondDegre), TAV_CHAMP(NbEnfantsEtablissement),
    TAV_CHAMP(NumeroCoordonnees), TAV_CHAMP(NumeroAuthentifiant), TAV_CHAMP(NumeroAuthentifiantENT),
    TAV_CHAMP(NumeroAuthentifiantCAS), TAV_CHAMP(NumeroAuthentifiantImportENT),
    TAV_CHAMP(NumeroO365), TAV_CHAMP(IdentSconet), TAV_CHAMP_DATE(DateImportSiecle),
    TAV_CHAMP(ModificationsSiecle), TAV_CHAMP(InterdictionReponseMessage), TAV_CHAMP(EstMembreDuCA))

class TXiResponsable_Base : public TXiClientServeur<TypeResponsable> {
    TAV_CLASSE_XI(TXiResponsable_Base, TXiClientServeur_)
public:
    // The national identifier of a guardian who has none.
    static constexpr uint32_t IdPrvAucun = 4294967295u;

    TXiResponsable_Base(TXiAuthentifiant &AAuthentifiants, TXiCivilite &ACivilites,
                        TXiCoordonnees &ACoordonnees, TXiO365 &AO365, TXiProfession &AProfessions,
                        TXiSituation &ASituations);

    void DeclarerReferencements() override;

    virtual TypeModeIndexation ModeIndexIdPrv(const TypeResponsable &ARecord) const = 0;
    virtual TypeModeIndexation ModeIndexNumeroInsee(const TypeResponsable &ARecord) const = 0;

protected:
    TXiAuthentifiant &FAuthentifiants;
    TXiCivilite &FCivilites;
    TXiCoordonnees &FCoordonnees;
    TXiO365 &FO365;
    TXiProfession &FProfessions;
    TXiSituation &FSituations;
    TIndexComparaison<TypeResponsable> *FIndexIdentite;
    TIndexComparaison<TypeResponsable> *FIndexIdPrv;
    TIndexComparaison<TypeResponsable> *FIndexAuthentifiantENT;
    TIndexComparaison<TypeResponsable> *FIndexIdentSconet;
    TIndexComparaison<TypeResponsable> *FIndexIdentiteSansCasse;
    TIndexComparaison<TypeResponsable> *FIndexNumeroInsee;
    TIndexComparaison<TypeResponsable> *FIndexAuthentifiant;
    TIndexComparaison<TypeResponsable> *FIndexAuthentifiantCAS;
    TIndexComparaison<TypeResponsable> *FIndexAuthentifiantImportENT;
    TIndexComparaison<TypeResponsable> *FIndexCivilite;
    TIndexComparaison<TypeResponsable> *FIndexCoordonnees;
    TIndexComparaison<TypeResponsable> *FIndexO365;
    TIndexComparaison<TypeResponsable> *FIndexProfession;
    TIndexComparaison<TypeResponsable> *FIndexSituation;
};

class TXiResponsable : public TXiResponsable_Base {
    TAV_CLASSE_XI(TXiResponsable, TXiResponsable_Base)
public:
    using TXiResponsable_Base::TXiResponsable_Base;

    // In the order of the name index (name, first names, civility, contact details).
    TCardinalDynArray ResponsablesParNom() const { return FIndexIdentite->Numeros(); }

    // Extracted, receiving the general information, without national identifier.
    void ValeursParDefautDe(TypeResponsable &ARecord) const override;

    // IdPrvAucun any number of times; any other value, 0 included, once.
    TypeModeIndexation ModeIndexIdPrv(const TypeResponsable &ARecord) const override;
    // A blank number is left out.
    TypeModeIndexation ModeIndexNumeroInsee(const TypeResponsable &ARecord) const override;

    // 0 for IdPrvAucun.
    uint32_t NumeroDeIdPrv(uint32_t AIdPrv) const;
    // Blanks at both ends do not count; 0 for a blank number.
    uint32_t NumeroDeNumeroInsee(const QString &ANumeroInsee) const;

    // In index order.
    TCardinalDynArray ResponsablesDeAuthentifiant(uint32_t AAuthentifiant) const;
    TCardinalDynArray ResponsablesDeAuthentifiantCAS(uint32_t AAuthentifiant) const;
    TCardinalDynArray ResponsablesDeAuthentifiantENT(uint32_t AAuthentifiant) const;
    TCardinalDynArray ResponsablesDeAuthentifiantImportENT(uint32_t AAuthentifiant) const;
    TCardinalDynArray ResponsablesDeCivilite(uint32_t ACivilite) const;
    TCardinalDynArray ResponsablesDeCoordonnees(uint32_t ACoordonnees) const;
    TCardinalDynArray ResponsablesDeProfession(uint32_t AProfession) const;
    TCardinalDynArray ResponsablesDeSituation(uint32_t ASituation) const;

    // The guardians whose first ANombreChamps identity fields (surname, first names,
    // civility, contact row) are those given, in index order.
    TCardinalDynArray ResponsablesDeCleIdentite(const QString &ANom, const QString &APrenoms,
                                                uint32_t ACivilite, uint32_t ACoordonnees,
                                                uint32_t ANombreChamps,
                                                bool ASansCasseNiAccents) const;
    TCardinalDynArray ResponsablesDeNomPrenomsCivilite(const QString &ANom, const QString &APrenoms,
                                                       uint32_t ACivilite,
                                                       bool ASansCasseNiAccents) const;
    TCardinalDynArray ResponsablesDeNomPrenoms(const QString &ANom, const QString &APrenoms,
                                               bool ASansCasseNiAccents) const;
    // The first of those of that surname, first names and civility whose first address line
    // is AAdresse1 (case ignored; with ASansCasseNiAccents, trimmed and accents ignored too).
    uint32_t NumeroResponsableDIdentite(const QString &ANom, const QString &APrenoms,
                                        const QString &AAdresse1, uint32_t ACivilite,
                                        bool ASansCasseNiAccents) const;

    // The contact-details table's default record for a missing guardian or contact row.
    TypeCoordonnees GetCoordonnees(uint32_t ANumero) const;
    QString GetAdresse1(uint32_t ANumero) const;
    QString GetAdresse2(uint32_t ANumero) const;
    QString GetAdresse3(uint32_t ANumero) const;
    QString GetAdresse4(uint32_t ANumero) const;
    QString GetCodePostal(uint32_t ANumero) const;
    QString GetEmail(uint32_t ANumero) const;
    uint32_t GetNumeroPays(uint32_t ANumero) const;
    bool GetSMSAutorise(uint32_t ANumero) const;
    bool GetEmailAutorise(uint32_t ANumero) const;
    bool GetCourrierPapierAutorise(uint32_t ANumero) const;
    bool GetAdressePrivee(uint32_t ANumero) const;
    TypeTelephone GetTelephoneFixe(uint32_t ANumero) const;
    TypeTelephone GetTelephonePortable(uint32_t ANumero) const;
    TypeTelephone GetAutreTelephone(uint32_t ANumero) const;
    QString GetStrTelephonePortable(uint32_t ANumero) const;
    QString GetStrIndicatifTelephonePortable(uint32_t ANumero) const;
    bool AUnTelephonePortable(uint32_t ANumero) const;
    uint32_t GetNumeroCoordonnees(uint32_t ANumero) const;
    uint32_t GetNumeroVille(uint32_t ANumero) const;
    QString GetLibelleVille(uint32_t ANumero) const;
    QString GetNomPays(uint32_t ANumero) const;

    TDateTime GetDateNaissance(uint32_t ANumero) const;
    TDateTime GetDateImportSiecle(uint32_t ANumero) const;
    uint32_t GetNumeroProfession(uint32_t ANumero) const;
    uint32_t GetNumeroSituation(uint32_t ANumero) const;
    TypeModificationsSiecleResponsable GetModificationsSiecle(uint32_t ANumero) const;
    bool GetInterdictionReponseMessage(uint32_t ANumero) const;
    bool EstMembreDuCA(uint32_t ANumero) const;
    QString GetLibelleProfession(uint32_t ANumero) const;
    QString GetLibelleSituation(uint32_t ANumero) const;
    // Raises EExceptionArticleInexistant for a missing guardian.
    bool EstDestinataireInfosGenerales(uint32_t ANumero) const;

    // In number order.
    TypeListeCardinal ResponsablesDeVille(uint32_t AVille) const;
    TypeListeCardinal ResponsablesDePays(uint32_t APays) const;
    TCardinalDynArray ResponsablesExtraits() const;
    TCardinalDynArray ResponsablesSelonInterdictionReponseMessage(bool AInterdit) const;
    // The guardians that the national import of ADate created, and those it only changed;
    // ascending.
    void ResponsablesCreesEtModifiesParImport(TDateTime ADate, TCardinalDynArray &ACrees,
                                              TCardinalDynArray &AModifies) const;

    // The same address lines and postal code, case ignored, and the same town and country.
    bool OntMemeAdresse(uint32_t ANumero1, uint32_t ANumero2) const;
    // Some address line, the postal code or the town of the second guardian, when given,
    // differs from the first's; case and accents ignored.
    bool AdresseDifferente(uint32_t ANumero1, uint32_t ANumero2) const;

    // False for a missing guardian; the row is written only when the flag changes.
    bool ExtraireResponsable(uint32_t ANumero, bool AEstExtrait);
    void ExtraireResponsables(const TCardinalDynArray &ANumeros, bool AEstExtrait);
    void ExtraireTous(bool AEstExtrait);
};
