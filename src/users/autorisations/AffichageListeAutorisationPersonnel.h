/*
 * Keeps staff rights as table rows that are read from a profile record and can be applied back to
 * one. Initialiser takes the profile number and the set of fields to show, LireChamp turns the
 * record into row values, and AppliquerChamp goes the other way as a static method, so it needs no
 * table. One enumeration serves as row key, as parent key and as member of the field sets. The
 * derived table answers differently through TousLesChamps, and the last class brings the
 * synchronisation into the conversion of stored rows.
 */
#pragma once

// A staff rights profile as a list of rows, one per right field under titles, with a check box
// per connection mode; and the synchronisation that grants in both modes what either grants.

#include "school/personnels/AutorisationPersonnel.h"

#include "stored/contrats/SynchronisationAutorisationsPersonnel.h"

#include "data/tables/index/Xi.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>

class TBaseViVur;

// The field sets are stored as bits, so renumbering these values would change what a stored set
// means. They run from 0 to 98 without a gap. A field added as 99 would need
// NombreChampsAutorisationPersonnel raised to 100 and would still fit in the 104 bits, which make
// 13 whole bytes.
enum TypeChampsAutorisationPersonnel : uint8_t {
    TC_TitreInfos = 0,
    TC_InfosModifierFichePersonnel = 1,
    TC_EstAutoriseAEnvoyerMailEtablissement = 2,
    TC_EstAutorisATelechargerClient = 3,
    TC_TitreEleve = 4,
    TC_ConsulterDonneesAdministratives = 5,
    TC_SaisieParcoursEducatif = 6,
    TC_AccesTravailAFaire = 7,
    TC_AccesAuReleveDeNotes = 8,
    TC_TitreAbsence = 9,
    TC_SaisiePourProf = 10,
    TC_SaisieSimplifieePourProf = 11,
    TC_AbsenceEtRetards = 12,
    TC_CreerMotifs = 13,
    TC_SaisirAbsencesRepas = 14,
    TC_SaisirAbsencesInternat = 15,
    TC_ConsulterMemosEleves = 16,
    TC_ModifierMemosEleves = 17,
    TC_ConsulterListeAbsencesRetards = 18,
    TC_AutoriserSuivis = 19,
    TC_AutoriserEnvoiCourrier = 20,
    TC_AutoriserEnvoiSMS = 21,
    TC_ConsulterDispenses = 22,
    TC_SaisieDispenses = 23,
    TC_GererDecompteRepas = 24,
    TC_SaisieAbsenceDemiPension = 25,
    TC_TitreFeuilleAppel = 26,
    TC_SaisieNouvelleFeuilleAppel = 27,
    TC_SaisieAppelAbsence = 28,
    TC_SaisieAppelRepas = 29,
    TC_SaisieAppelDispence = 30,
    TC_SaisieAncienneFeuilleAppel = 31,
    TC_SaisieLimitee = 32,
    TC_SaisieSimplifiee = 33,
    TC_SaisieAppelRetard = 34,
    TC_SaisieAppelExclusion = 35,
    TC_SaisieAppelAutrePunition = 36,
    TC_SaisieAppelProgrammation = 37,
    TC_SaisieAppelInfirmerie = 38,
    TC_SaisieModifDeRetard = 39,
    TC_SaisieSurNbJoursAvant = 40,
    TC_VerrouillageAppel = 41,
    TC_SaisieAppelAutreCours = 42,
    TC_TitrePunitionCarnet = 43,
    TC_AccesAuxPunitions = 44,
    TC_SaisirPunitions = 45,
    TC_PublierPunitionsSurEspaceParents = 46,
    TC_ConsulterRetenuesEtTIG = 47,
    TC_AutoriserEnvoiCourrierPunition = 48,
    TC_AutoriserEnvoiSMSPunition = 49,
    TC_AccesAuxIncidents = 50,
    TC_SaisirIncidents = 51,
    TC_PublierIncidentsSurEspaceParents = 52,
    TC_SaisieDefautCarnet = 53,
    TC_SaisieObservationsParents = 54,
    TC_TitreCommunication = 55,
    TC_ConsulterActualites = 56,
    TC_SaisirActualites = 57,
    TC_ConsulterAgenda = 58,
    TC_TelechargementICal = 59,
    TC_SaisieAgenda = 60,
    TC_ConsulterMenus = 61,
    TC_SaisirMenus = 62,
    TC_DeposerDocumentCasier = 63,
    TC_ContacterVS = 64,
    TC_Alerte = 65,
    TC_PublierListeDiffusion = 66,
    TC_TitreTAV = 67,
    TC_AccesTAVProfesseur = 68,
    TC_AccesTAVClasse = 69,
    TC_AccesTAVPersonnels = 70,
    TC_AccesSalles = 71,
    TC_AccesMateriels = 72,
    TC_TitreReservationSalleMateriel = 73,
    TC_ReserverSalleMaterielSurSesCours = 74,
    TC_ReserverSalleMaterielNouveauxCours = 75,
    TC_LimiterSaisieNbCyclesModifiables = 76,
    TC_NombreCyclesApresSaisieModifiables = 77,
    TC_TitreAbsenceProfPerso = 78,
    TC_AccesAbsenceProfPerso = 79,
    TC_TitreCompetence = 80,
    TC_CreerModifierGrillesDomaine = 81,
    TC_ModifierGrillesDomaineSocleCommun = 82,
    TC_CreerModifierGrillesMatiere = 83,
    TC_SaisirEvaluationsGrillesDomaine = 84,
    TC_SaisirEvaluationsGrillesMatiere = 85,
    TC_AccesBulletinCompetence = 86,
    TC_AccesRelevesComp = 87,
    TC_ValiderItems = 88,
    TC_AccesBilansFinCycle = 89,
    TC_TitreTrombinoscope = 90,
    TC_AccesTrombiMesEleves = 91,
    TC_MAJPhotosMesEleves = 92,
    TC_AccesTrombiClasses = 93,
    TC_AccesTrombiProfesseurs = 94,
    TC_AccesTrombiPersonnels = 95,
    TC_TitreIntendance = 96,
    TC_VoirLesTravauxAEffectuer = 97,
    TC_CreerDesDemandesDeTravaux = 98,
};
// The names follow the enumerators one for one, from 0 to 98. A field inserted in the enumeration
// needs its name at the same place here, otherwise the names after it stand against the wrong
// values.
TAV_INFO_TYPE_ENUMERATION(
    TypeChampsAutorisationPersonnel, u"TC_TitreInfos", u"TC_InfosModifierFichePersonnel",
    u"TC_EstAutoriseAEnvoyerMailEtablissement", u"TC_EstAutorisATelechargerClient",
    u"TC_TitreEleve", u"TC_ConsulterDonneesAdministratives", u"TC_SaisieParcoursEducatif",
    u"TC_AccesTravailAFaire", u"TC_AccesAuReleveDeNotes", u"TC_TitreAbsence", u"TC_SaisiePourProf",
    u"TC_SaisieSimplifieePourProf", u"TC_AbsenceEtRetards", u"TC_CreerMotifs",
    u"TC_SaisirAbsencesRepas", u"TC_SaisirAbsencesInternat", u"TC_ConsulterMemosEleves",
    u"TC_ModifierMemosEleves", u"TC_ConsulterListeAbsencesRetards", u"TC_AutoriserSuivis",
    u"TC_AutoriserEnvoiCourrier", u"TC_AutoriserEnvoiSMS", u"TC_ConsulterDispenses",
    u"TC_SaisieDispenses", u"TC_GererDecompteRepas", u"TC_SaisieAbsenceDemiPension",
    u"TC_TitreFeuilleAppel", u"TC_SaisieNouvelleFeuilleAppel", u"TC_SaisieAppelAbsence",
    u"TC_SaisieAppelRepas", u"TC_SaisieAppelDispence", u"TC_SaisieAncienneFeuilleAppel",
    u"TC_SaisieLimitee", u"TC_SaisieSimplifiee", u"TC_SaisieAppelRetard",
    u"TC_SaisieAppelExclusion", u"TC_SaisieAppelAutrePunition", u"TC_SaisieAppelProgrammation",
    u"TC_SaisieAppelInfirmerie", u"TC_SaisieModifDeRetard", u"TC_SaisieSurNbJoursAvant",
    u"TC_VerrouillageAppel", u"TC_SaisieAppelAutreCours", u"TC_TitrePunitionCarnet",
    u"TC_AccesAuxPunitions", u"TC_SaisirPunitions", u"TC_PublierPunitionsSurEspaceParents",
    u"TC_ConsulterRetenuesEtTIG", u"TC_AutoriserEnvoiCourrierPunition",
    u"TC_AutoriserEnvoiSMSPunition", u"TC_AccesAuxIncidents", u"TC_SaisirIncidents",
    u"TC_PublierIncidentsSurEspaceParents", u"TC_SaisieDefautCarnet",
    u"TC_SaisieObservationsParents", u"TC_TitreCommunication", u"TC_ConsulterActualites",
    u"TC_SaisirActualites", u"TC_ConsulterAgenda", u"TC_TelechargementICal", u"TC_SaisieAgenda",
    u"TC_ConsulterMenus", u"TC_SaisirMenus", u"TC_DeposerDocumentCasier", u"TC_ContacterVS",
    u"TC_Alerte", u"TC_PublierListeDiffusion", u"TC_TitreTAV", u"TC_AccesTAVProfesseur",
    u"TC_AccesTAVClasse", u"TC_AccesTAVPersonnels", u"TC_AccesSalles", u"TC_AccesMateriels",
    u"TC_TitreReservationSalleMateriel", u"TC_ReserverSalleMaterielSurSesCours",
    u"TC_ReserverSalleMaterielNouveauxCours", u"TC_LimiterSaisieNbCyclesModifiables",
    u"TC_NombreCyclesApresSaisieModifiables", u"TC_TitreAbsenceProfPerso",
    u"TC_AccesAbsenceProfPerso", u"TC_TitreCompetence", u"TC_CreerModifierGrillesDomaine",
    u"TC_ModifierGrillesDomaineSocleCommun", u"TC_CreerModifierGrillesMatiere",
    u"TC_SaisirEvaluationsGrillesDomaine", u"TC_SaisirEvaluationsGrillesMatiere",
    u"TC_AccesBulletinCompetence", u"TC_AccesRelevesComp", u"TC_ValiderItems",
    u"TC_AccesBilansFinCycle", u"TC_TitreTrombinoscope", u"TC_AccesTrombiMesEleves",
    u"TC_MAJPhotosMesEleves", u"TC_AccesTrombiClasses", u"TC_AccesTrombiProfesseurs",
    u"TC_AccesTrombiPersonnels", u"TC_TitreIntendance", u"TC_VoirLesTravauxAEffectuer",
    u"TC_CreerDesDemandesDeTravaux")
constexpr int NombreChampsAutorisationPersonnel = 99;
// Sets of fields: 104 bits, as stored.
using TypeEnsembleChampsAutorisationPersonnel = std::bitset<104>;

// The scalar members have no initialisers, so a row declared without braces holds indeterminate
// values until it is filled; only ChaineLibelle starts out defined, as an empty string. The
// two-element arrays are indexed by connection mode, so one index describes the same mode in all
// three.
struct TypeAffichageAutorisationPersonnel {
    TypeChampsAutorisationPersonnel Champ;
    bool EstUnTitre;
    int32_t Niveau;
    QString ChaineLibelle;
    std::array<bool, 2> TabEstCoche;
    bool EstUnNombre;
    // Signed, while MaxNombre is unsigned. A direct comparison converts a negative number to a
    // very large one, so a test for values below zero has to come first.
    std::array<int32_t, 2> LeNombre;
    uint32_t MaxNombre;
    // Separates a right that is absent from a mode from one that is merely unticked there, a
    // difference that the plain booleans of TabEstCoche cannot express.
    std::array<bool, 2> DroitExiste;
    bool Visible;
    bool EstDeploye;
    bool Deployable;
    // The enumeration has no value for "none": 0 is TC_TitreInfos, a field like the others. This
    // member alone therefore cannot say that a row has no parent.
    TypeChampsAutorisationPersonnel ChampPere;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAffichageAutorisationPersonnel, TAV_CHAMP(Champ),
                             TAV_CHAMP(EstUnTitre), TAV_CHAMP(Niveau), TAV_CHAMP(ChaineLibelle),
                             TAV_CHAMP(TabEstCoche), TAV_CHAMP(EstUnNombre), TAV_CHAMP(LeNombre),
                             TAV_CHAMP(MaxNombre), TAV_CHAMP(DroitExiste), TAV_CHAMP(Visible),
                             TAV_CHAMP(EstDeploye), TAV_CHAMP(Deployable), TAV_CHAMP(ChampPere))

class TAffichageListeAutorisationPersonnel : public TXi<TypeAffichageAutorisationPersonnel> {
public:
    explicit TAffichageListeAutorisationPersonnel(TBaseViVur &ABase);

    // Shows profile ANumero with the fields of AChamps; the same profile and set again only
    // refreshes the values.
    void Initialiser(uint32_t ANumero, const TypeEnsembleChampsAutorisationPersonnel &AChamps);
    void LireChamp(const TypeAutorisationPersonnel &AProfil,
                   TypeAffichageAutorisationPersonnel &ALigne) const;
    // Writes one field into every mode it exists in; 40 and 77 take ANombre in both modes.
    static void AppliquerChamp(TypeChampsAutorisationPersonnel AChamp, bool AValeur,
                               uint32_t ANombre, TypeAutorisationPersonnel &AProfil);
    // The row of a field, 0 when it has none.
    uint32_t NumeroDeChamp(TypeChampsAutorisationPersonnel AChamp) const;
    // A static method has no FBase to ask whether the grids run in cycles, so the caller passes
    // the answer in.
    static QString Libelle(TypeChampsAutorisationPersonnel AChamp, bool AGrillesEnCycles);
    // Raises when a field names a member outside the profile's record.
    static void VerifierChamps();

protected:
    // Virtual calls stop at this class while its constructor runs, so a call made from there would
    // miss a derived version. Work that depends on this method or on TousLesChamps belongs after
    // construction, for instance in Initialiser.
    virtual void InitialiserLigne(TypeAffichageAutorisationPersonnel &ALigne) const;
    virtual bool TousLesChamps() const { return false; }

private:
    void Remplir();
    void Rafraichir();
    bool ChampVisible(TypeChampsAutorisationPersonnel AChamp) const;

    // A reference without ownership: the base must outlive the table, and a table cannot be moved
    // to another base by assignment.
    TBaseViVur &FBase;
    uint32_t FNumero = 0;
    TypeEnsembleChampsAutorisationPersonnel FChamps;
    // Keyed by field and not by row number, so an open title can still be recognised after its row
    // has been created again under another number.
    TypeEnsembleChampsAutorisationPersonnel FTitresDeployes;
    // A call of Initialiser with number 0 and an empty set matches the defaults of FNumero and
    // FChamps. Those two alone cannot tell such a first call from a repeated one; this flag can.
    bool FInitialise = false;
    // The three index pointers have no default value and must be assigned before the first search
    // by field or by parent.
    TIndexComparaison<TypeAffichageAutorisationPersonnel> *FIndexChamp;
    TIndexComparaison<TypeAffichageAutorisationPersonnel> *FIndexChampTitre;
    TIndexComparaison<TypeAffichageAutorisationPersonnel> *FIndexPereTitre;
};

// Adds no state and inherits the constructors as they are; the override of TousLesChamps is what
// sets its rows apart from those of the base class.
class TSynchronisationAutorisationsPersonnel : public TAffichageListeAutorisationPersonnel {
public:
    using TAffichageListeAutorisationPersonnel::TAffichageListeAutorisationPersonnel;

    // AProfil grants in both modes each right the stored row ANumero grants in either, with the
    // first mode's numbers; a missing row resets AProfil to the table's blank row.
    static void Synchroniser(TypeAutorisationPersonnel &AProfil, uint32_t ANumero,
                             TBaseViVur &ABase);

protected:
    bool TousLesChamps() const override { return true; }
};

// The converted row's step: synchronised, then stored through the staff profiles service. A
// missing service or a refused store is dropped, so that the conversion goes on; a fault of
// the synchronisation itself passes.
class TEtapeSynchronisationAutorisationsPersonnel : public TObjetInterfacable,
                                                    public ISynchronisationAutorisationsPersonnel {
    TAV_INTERFACES(TEtapeSynchronisationAutorisationsPersonnel, TObjetInterfacable,
                   ISynchronisationAutorisationsPersonnel)
public:
    // Keeps only a reference to ABase, so the step must not be called once that base is gone.
    explicit TEtapeSynchronisationAutorisationsPersonnel(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // AProfil is both input and result: the caller's own record is the one synchronised, while
    // ANumero designates the stored row.
    void SynchroniserLigneConvertie(uint32_t ANumero, TypeAutorisationPersonnel &AProfil) override;

    // Puts the step in the base's extension dictionary.
    static void Installer(TBaseViVur &ABase);

private:
    TBaseViVur &FBase;
};
