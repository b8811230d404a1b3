#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/etablissement/FichierExterne.h"
#include "school/lieux/Coordonnees.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/CanalCommunication.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/EtatLienUtilisateur.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/OrigineCreationPersonnel.h"
#include "school/tables/O365.h"

#include <QString>
#include <cstdint>

// A member of the non-teaching staff: names, function, rights profile, logins, contact
// details, photo and the link to the matching user of the users base.
struct TypePersonnel {
    uint32_t Ident;
    TypeOrigineCreationPersonnel OrigineCreation;
    uint32_t NumeroCivilite; // 0 allowed
    QString Nom;             // with Prenom, unique; case counts
    QString NomDeNaissance;
    QString Prenom;
    uint32_t NumeroFonction;               // 0 allowed
    uint32_t NumeroAuthentifiant;          // never 0
    uint32_t NumeroAuthentifiantENT;       // never 0
    uint32_t NumeroAuthentifiantCAS;       // 0 allowed
    uint32_t NumeroAuthentifiantImportENT; // 0 allowed
    uint32_t NumeroCoordonnees;            // 0 allowed
    uint32_t NumeroAutorisation;           // 0 allowed
    bool AutoriseSanction;
    bool PresidentConseil;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
    bool EstMembreDuCA;
    bool EstExtrait;
    uint32_t NumeroO365;             // 0 allowed
    uint32_t NumeroCopieUtilisateur; // 0 allowed
    TypeEtatLienUtilisateur EtatLienUtilisateur;
    uint32_t NumeroFichierExternePhoto; // 0 allowed; a photo belongs to one row at most
    TypeCanauxCommunication CommunicationAutorisation;
    bool AccesModeDirIzirorar;
    bool EstContactVS;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypePersonnel, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(NumeroCivilite),
    TAV_CHAMP(Nom), TAV_CHAMP(NomDeNaissance), TAV_CHAMP(Prenom), TAV_CHAMP(NumeroFonction),
    TAV_CHAMP(NumeroAuthentifiant), TAV_CHAMP(NumeroAuthentifiantENT),
    TAV_CHAMP(NumeroAuthentifiantCAS), TAV_CHAMP(NumeroAuthentifiantImportENT),
    TAV_CHAMP(NumeroCoordonnees), TAV_CHAMP(NumeroAutorisation), TAV_CHAMP(AutoriseSanction),
    TAV_CHAMP(PresidentConseil), TAV_CHAMP(DestinataireInfosGenerales),
    TAV_CHAMP(DestinataireInfosParent), TAV_CHAMP(EstMembreDuCA), TAV_CHAMP(EstExtrait),
    TAV_CHAMP(NumeroO365), TAV_CHAMP(NumeroCopieUtilisateur), TAV_CHAMP(EtatLienUtilisateur),
    TAV_CHAMP(NumeroFichierExternePhoto), TAV_CHAMP(CommunicationAutorisation),
    TAV_CHAMP(AccesModeDirIzirorar), TAV_CHAMP(EstContactVS))

class TXiPersonnel_Base : public TXiClientServeur<TypePersonnel> {
    TAV_CLASSE_XI(TXiPersonnel_Base, TXiClientServeur_)
public:
    TXiPersonnel_Base(TXiAuthentifiant &AAuthentifiants, TXiAutorisationPersonnel &AAutorisations,
                      TXiCivilite &ACivilites, TXiCoordonnees &ACoordonnees,
                      TXiCopieUtilisateur &ACopiesUtilisateurs,
                      TXiFichierExterne &AFichiersExternes, TXiFonctionPersonnel &AFonctions,
                      TXiO365 &AO365);

    void DeclarerReferencements() override;

    // The rows in name order.
    const TIndexComparaison<TypePersonnel> &IndexOrdreNom() const { return *FIndexNomPrenom; }
    // The rows by function, then name.
    const TIndexComparaison<TypePersonnel> &IndexOrdreFonction() const {
        return *FIndexFonctionNomPrenom;
    }

protected:
    TXiAuthentifiant &FAuthentifiants;
    TXiAutorisationPersonnel &FAutorisations;
    TXiCivilite &FCivilites;
    TXiCoordonnees &FCoordonnees;
    TXiCopieUtilisateur &FCopiesUtilisateurs;
    TXiFichierExterne &FFichiersExternes;
    TXiFonctionPersonnel &FFonctions;
    TXiO365 &FO365;

    TIndexComparaison<TypePersonnel> *FIndexNomPrenom;
    TIndexComparaison<TypePersonnel> *FIndexFonctionNomPrenom;
    TIndexComparaison<TypePersonnel> *FIndexExtraitNomPrenom;
    TIndexComparaison<TypePersonnel> *FIndexSanctionFonctionNomPrenom;
    // The example rows, one per origin.
    TIndexComparaison<TypePersonnel> *FIndexOrigine;
    // The rows with a photo.
    TIndexComparaison<TypePersonnel> *FIndexPhoto;
    TIndexComparaison<TypePersonnel> *FIndexNomPrenomSansCasse;
    TIndexComparaison<TypePersonnel> *FIndexAuthentifiant;
    TIndexComparaison<TypePersonnel> *FIndexAuthentifiantCAS;
    TIndexComparaison<TypePersonnel> *FIndexAuthentifiantENT;
    TIndexComparaison<TypePersonnel> *FIndexAuthentifiantImportENT;
    TIndexComparaison<TypePersonnel> *FIndexAutorisation;
    TIndexComparaison<TypePersonnel> *FIndexCivilite;
    TIndexComparaison<TypePersonnel> *FIndexCoordonnees;
    TIndexComparaison<TypePersonnel> *FIndexCopieUtilisateur;
    TIndexComparaison<TypePersonnel> *FIndexO365;
};

// Every staff row may be changed and deleted. The reads of one row answer the neutral value
// for a missing row and raise nothing.
class TXiPersonnel : public TXiPersonnel_Base {
    TAV_CLASSE_XI(TXiPersonnel, TXiPersonnel_Base)
public:
    using TXiPersonnel_Base::TXiPersonnel_Base;

    // The rights profile is the staff profiles' default one as it is now. The two required
    // logins stay 0: the services create them first.
    void ValeursParDefautDe(TypePersonnel &ARecord) const override;

    // --- by name ---
    uint32_t NumeroDeNomPrenom(const QString &ANom, const QString &APrenom) const;
    // With AIgnorerCasse, case and accents ignored.
    uint32_t TrouverPersonnel(const QString &ANom, const QString &APrenom,
                              bool AIgnorerCasse) const;
    // The names trimmed of blanks and control characters; in first-name order.
    TCardinalDynArray PersonnelsDeNom(const QString &ANom) const;
    TCardinalDynArray PersonnelsDeNomPrenom(const QString &ANom, const QString &APrenom) const;
    // Without the characters of ACaracteres on either side, case and accents ignored; in
    // number order.
    TypeListeCardinal PersonnelsDeNomPrenomSansCaracteres(const QString &ANom,
                                                          const QString &APrenom,
                                                          const QString &ACaracteres) const;
    TCardinalDynArray ListePersonnelsParNom() const;

    // --- by field, in the field's index order ---
    // 0 for file 0.
    uint32_t NumeroDePhoto(uint32_t AFichierExterne) const;
    TCardinalDynArray PersonnelsAvecNumeroAuthentifiant(uint32_t AAuthentifiant) const;
    TCardinalDynArray PersonnelsAvecNumeroAuthentifiantCAS(uint32_t AAuthentifiant) const;
    TCardinalDynArray PersonnelsAvecNumeroAuthentifiantENT(uint32_t AAuthentifiant) const;
    TCardinalDynArray PersonnelsAvecNumeroAuthentifiantImportENT(uint32_t AAuthentifiant) const;
    TCardinalDynArray PersonnelsAvecNumeroAutorisation(uint32_t AAutorisation) const;
    TCardinalDynArray PersonnelsAvecNumeroCivilite(uint32_t ACivilite) const;
    TCardinalDynArray PersonnelsAvecNumeroCoordonnees(uint32_t ACoordonnees) const;
    TCardinalDynArray PersonnelsAvecNumeroCopieUtilisateur(uint32_t ACopie) const;
    // In name order.
    TCardinalDynArray PersonnelsAvecNumeroFonction(uint32_t AFonction) const;
    // The one row linked to that copy; 0 when none or several.
    uint32_t NumeroDeCopieUtilisateur(uint32_t ACopie) const;
    // The rows whose function has that genre (FP_Aucune: also the rows without function), in
    // name order.
    TCardinalDynArray PersonnelsDeGenreFonction(TypeGenreFonctionPersonnel AGenre) const;
    // By function, then name.
    TCardinalDynArray PersonnelsAutorisesSanction() const;
    TCardinalDynArray PersonnelsNonAutorisesSanction() const;
    TypeEnsembleCardinal EnsembleContactsVS() const;

    // --- one row ---
    uint32_t NumeroAutorisationDePersonnel(uint32_t ANumero) const;
    uint32_t NumeroFonctionDePersonnel(uint32_t ANumero) const;
    uint32_t NumeroFichierExternePhoto(uint32_t ANumero) const;
    uint32_t NumeroCopieUtilisateurDePersonnel(uint32_t ANumero) const;
    bool AUneCopieUtilisateur(uint32_t ANumero) const;
    bool AutoriseSanction(uint32_t ANumero) const;
    bool PresidentConseil(uint32_t ANumero) const;
    bool EstMembreDuCA(uint32_t ANumero) const;
    bool DestinataireInfosGenerales(uint32_t ANumero) const;
    bool AccesModeDirIzirorar(uint32_t ANumero) const;
    bool EstContactVS(uint32_t ANumero) const;
    // The flag, and the function accepts the parents' information.
    bool DestinataireInfosParent(uint32_t ANumero) const;
    bool CommunicationResponsableAutorisee(uint32_t ANumero) const;
    bool CommunicationEleveAutorisee(uint32_t ANumero) const;
    // The contact-details table's default record for a missing row or contact row.
    TypeCoordonnees CoordonneesDePersonnel(uint32_t ANumero) const;
    uint32_t NumeroVilleDePersonnel(uint32_t ANumero) const;
    bool SMSAutorise(uint32_t ANumero) const;
    bool EmailAutorise(uint32_t ANumero) const;
    bool CourrierPapierAutorise(uint32_t ANumero) const;
    QString EmailDePersonnel(uint32_t ANumero) const;
    bool EstDestinataireEmailInfosGenerales(uint32_t ANumero) const;
    bool EstDestinataireEmailInfosParent(uint32_t ANumero) const;
    // The staff table holds no placeholder rows.
    bool EstPersonnelReel(uint32_t) const { return true; }
    bool ContientPersonnelReel(const TCardinalDynArray &ANumeros) const {
        return !ANumeros.isEmpty();
    }

    // --- by town, in number order ---
    TypeListeCardinal PersonnelsDeVille(uint32_t AVille) const;
    virtual int32_t NombrePersonnelsDeVille(uint32_t AVille) const;

    // --- extraction (written through Modifier) ---
    // In name order.
    TCardinalDynArray PersonnelsExtraits() const;
    int32_t NombrePersonnelsExtraits() const;
    void ExtraireTous() { ModifierExtractionTous(true); }
    // Whether a row was written.
    bool ModifierExtractionTous(bool AExtrait);
    // False, nothing written, for a missing row.
    bool ModifierExtraction(uint32_t ANumero, bool AExtrait);
    // Exclusive: exactly the rows of ANumeros are extracted. Otherwise the rows of ANumeros
    // leave the extraction and nothing else changes. Only the rows that change are written.
    void DefinirExtraction(const TCardinalDynArray &ANumeros, bool AExclusif);
};
