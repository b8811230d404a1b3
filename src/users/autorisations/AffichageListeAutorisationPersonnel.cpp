/*
 * Turns a staff profile's rights into display rows, one per field with a state for each of the two
 * connection modes, and writes a field's value back into a profile. A static table ties each field
 * to a member of the mode's record by name; the names are resolved once to offsets, which reads
 * and writes then share. Initialiser fills or refreshes the rows from the stored profile. The
 * synchronisation used by conversions walks such a list, merges the two modes of each right and
 * applies the result to the profile it was given.
 */
#include "users/autorisations/AffichageListeAutorisationPersonnel.h"

#include "users/autorisations/DroitsProfesseur.h"
#include "users/contrats/ServicesAutorisations.h"

#include "data/base/ServicesBase.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"

#include <QStringList>

namespace {

// The connection modes a field is offered in: both, MCP_Dorvane alone or MCP_Net alone.
enum TypeModesChamp : uint8_t { eDeux, eDorvane, eNet };

// One entry of the table below. Its position must equal the value of Champ, because the table is
// indexed by field. Membre is a dotted path inside TypeRubriqueAutorisation, and is empty for a
// title.
struct TDefinitionChampPersonnel {
    TypeChampsAutorisationPersonnel Champ;
    bool EstUnTitre;
    const char *Membre;
    TypeModesChamp Modes;
    // Upper bound handed to the display row of a numeric field: 10 and 62 for the two that exist,
    // 0 and unused for the others.
    uint32_t MaxNombre;
};

// clang-format off
const TDefinitionChampPersonnel DefinitionsChamps[NombreChampsAutorisationPersonnel] = {
    {TC_TitreInfos, true, "", eDeux, 0},
    {TC_InfosModifierFichePersonnel, false, "AutInfos.ModifierFichePersonnel", eDeux, 0},
    {TC_EstAutoriseAEnvoyerMailEtablissement, false, "AutInfos.EstAutoriseAEnvoyerMailEtablissement", eNet, 0},
    {TC_EstAutorisATelechargerClient, false, "AutInfos.EstAutoriseATelechargerClient", eNet, 0},
    {TC_TitreEleve, true, "", eDeux, 0},
    {TC_ConsulterDonneesAdministratives, false, "AutEleve.ConsulterDonneesAdministratives", eDorvane, 0},
    {TC_SaisieParcoursEducatif, false, "AutEleve.AutoriserSaisieParcours", eDeux, 0},
    {TC_AccesTravailAFaire, false, "AutEleve.AccesTravailAFaire", eDeux, 0},
    {TC_AccesAuReleveDeNotes, false, "AutEleve.ConsulterReleveDeNotes", eDeux, 0},
    {TC_TitreAbsence, true, "", eDeux, 0},
    {TC_SaisiePourProf, false, "AutAbsence.AutoriserSaisie_AncienAppel", eDeux, 0},
    {TC_SaisieSimplifieePourProf, false, "AutAbsence.SaisieSimplifiee_AncienAppel", eDeux, 0},
    {TC_AbsenceEtRetards, false, "AutAbsence.AutoriserSaisie_Absence", eDeux, 0},
    {TC_CreerMotifs, false, "AutAbsence.ModifierMotifs_Absence", eDorvane, 0},
    {TC_SaisirAbsencesRepas, false, "AutAbsence.AutoriserSaisie_AbsenceRepas", eDeux, 0},
    {TC_SaisirAbsencesInternat, false, "AutAbsence.AutoriserSaisie_AbsenceInternat", eDeux, 0},
    {TC_ConsulterMemosEleves, false, "AutEleve.ConsulterMemosEleves", eDeux, 0},
    {TC_ModifierMemosEleves, false, "AutEleve.ModifierMemosEleves", eDeux, 0},
    {TC_ConsulterListeAbsencesRetards, false, "AutAbsence.ConsulterAbsence", eDeux, 0},
    {TC_AutoriserSuivis, false, "AutAbsence.AutoriserSaisie_Suivi", eDeux, 0},
    {TC_AutoriserEnvoiCourrier, false, "AutAbsence.AutoriserEnvoi_Courrier", eDorvane, 0},
    {TC_AutoriserEnvoiSMS, false, "AutAbsence.AutoriserEnvoi_SMS", eDorvane, 0},
    {TC_ConsulterDispenses, false, "AutAbsence.ConsulterDispense", eDeux, 0},
    {TC_SaisieDispenses, false, "AutAbsence.AutoriserSaisie_Dispense", eDeux, 0},
    {TC_GererDecompteRepas, false, "AutAbsence.AutoriserSaisieDecompteRepasAPreparer", eDorvane, 0},
    {TC_SaisieAbsenceDemiPension, false, "AutAbsence.AutoriserSaisieAbsencesDemiPension", eDorvane, 0},
    {TC_TitreFeuilleAppel, true, "", eDeux, 0},
    {TC_SaisieNouvelleFeuilleAppel, false, "AutFeuilleAppel.AfficherSaisieAppelEtVS", eDeux, 0},
    {TC_SaisieAppelAbsence, false, "AutFeuilleAppel.SaisieAppelAbsence", eDeux, 0},
    {TC_SaisieAppelRepas, false, "AutFeuilleAppel.SaisieAppelRepasAPreparer", eDeux, 0},
    {TC_SaisieAppelDispence, false, "AutFeuilleAppel.SaisieAppelDispense", eDeux, 0},
    {TC_SaisieAncienneFeuilleAppel, false, "AutFeuilleAppel.AfficherSaisieAncienAppel", eDeux, 0},
    {TC_SaisieLimitee, false, "AutFeuilleAppel.LimiterSaisieSurSesCours", eDeux, 0},
    {TC_SaisieSimplifiee, false, "AutFeuilleAppel.SaisieSimplifieeAncienAppel", eDeux, 0},
    {TC_SaisieAppelRetard, false, "AutFeuilleAppel.SaisieAppelRetard", eDeux, 0},
    {TC_SaisieAppelExclusion, false, "AutFeuilleAppel.SaisieExclusion", eDeux, 0},
    {TC_SaisieAppelAutrePunition, false, "AutFeuilleAppel.SaisieAutrePunition", eDeux, 0},
    {TC_SaisieAppelProgrammation, false, "AutFeuilleAppel.SaisieProgrammationPunition", eDorvane, 0},
    {TC_SaisieAppelInfirmerie, false, "AutFeuilleAppel.SaisiePassageInfirmerie", eDeux, 0},
    {TC_SaisieModifDeRetard, false, "AutFeuilleAppel.AutoriserSaisieDuMotifDeRetard", eDeux, 0},
    {TC_SaisieSurNbJoursAvant, false, "AutFeuilleAppel.SaisieNbJoursAvant", eDeux, 10},
    {TC_VerrouillageAppel, false, "AutFeuilleAppel.VerrouillageAppel", eDeux, 0},
    {TC_SaisieAppelAutreCours, false, "AutFeuilleAppel.AutoriserSaisieAutresPermanences", eDeux, 0},
    {TC_TitrePunitionCarnet, true, "", eDeux, 0},
    {TC_AccesAuxPunitions, false, "AutPunition.AccesAuxPunitions", eDeux, 0},
    {TC_SaisirPunitions, false, "AutPunition.SaisirPunitions", eDeux, 0},
    {TC_PublierPunitionsSurEspaceParents, false, "AutPunition.PublierPunitionsSurEspaceParents", eDeux, 0},
    {TC_ConsulterRetenuesEtTIG, false, "AutPunition.ConsulterRetenuesEtTIG", eDeux, 0},
    {TC_AutoriserEnvoiCourrierPunition, false, "AutPunition.AutoriserEnvoi_Courrier", eDorvane, 0},
    {TC_AutoriserEnvoiSMSPunition, false, "AutPunition.AutoriserEnvoi_SMS", eDorvane, 0},
    {TC_AccesAuxIncidents, false, "AutPunition.AccesAuxIncidents", eDeux, 0},
    {TC_SaisirIncidents, false, "AutPunition.SaisirIncidents", eDeux, 0},
    {TC_PublierIncidentsSurEspaceParents, false, "AutPunition.PublierIncidentsSurEspaceParents", eDeux, 0},
    {TC_SaisieDefautCarnet, false, "AutPunition.AutoriserSaisie_DefautCarnet", eDeux, 0},
    {TC_SaisieObservationsParents, false, "AutPunition.AutoriserSaisie_ObservationsParents", eDeux, 0},
    {TC_TitreCommunication, true, "", eDeux, 0},
    {TC_ConsulterActualites, false, "AutCommunication.ConsulterActualites", eDeux, 0},
    {TC_SaisirActualites, false, "AutCommunication.SaisirActualites", eDeux, 0},
    {TC_ConsulterAgenda, false, "AutCommunication.ConsulterAgenda", eDeux, 0},
    {TC_TelechargementICal, false, "AutCommunication.TelechargementFormatIcal", eDeux, 0},
    {TC_SaisieAgenda, false, "AutCommunication.AutoriserSaisieAgendas", eDeux, 0},
    {TC_ConsulterMenus, false, "AutCommunication.ConsulterMenus", eDeux, 0},
    {TC_SaisirMenus, false, "AutCommunication.SaisirMenus", eDorvane, 0},
    {TC_DeposerDocumentCasier, false, "AutCommunication.DeposerDocumentCasierNumerique", eDeux, 0},
    {TC_ContacterVS, false, "AutCommunication.AutContactVS", eDeux, 0},
    {TC_Alerte, false, "AutCommunication.AutAlerte", eDeux, 0},
    {TC_PublierListeDiffusion, false, "AutCommunication.PublierListeDiffusion", eDeux, 0},
    {TC_TitreTAV, true, "", eDeux, 0},
    {TC_AccesTAVProfesseur, false, "AutAccesTAV.AccesTAVProf", eDeux, 0},
    {TC_AccesTAVClasse, false, "AutAccesTAV.AccesTAVClasses", eDeux, 0},
    {TC_AccesTAVPersonnels, false, "AutAccesTAV.AccesTAVPersonnels", eDeux, 0},
    {TC_AccesSalles, false, "AutAccesTAV.AccesTAVSalles", eDeux, 0},
    {TC_AccesMateriels, false, "AutAccesTAV.AccesTAVMateriels", eDeux, 0},
    {TC_TitreReservationSalleMateriel, true, "", eDeux, 0},
    {TC_ReserverSalleMaterielSurSesCours, false, "AutReservationSalleMateriel.ReserverSalleMaterielSurSesCours", eDeux, 0},
    {TC_ReserverSalleMaterielNouveauxCours, false, "AutReservationSalleMateriel.ReserverSalleMaterielNouveauxCours", eDeux, 0},
    {TC_LimiterSaisieNbCyclesModifiables, false, "AutReservationSalleMateriel.LimiterSaisieNbCyclesModifiables", eDeux, 0},
    {TC_NombreCyclesApresSaisieModifiables, false, "AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable", eDeux, 62},
    {TC_TitreAbsenceProfPerso, true, "", eDeux, 0},
    {TC_AccesAbsenceProfPerso, false, "AutAbsenceProf.AccesAbsenceProfs", eDeux, 0},
    {TC_TitreCompetence, true, "", eDeux, 0},
    {TC_CreerModifierGrillesDomaine, false, "AutCompetence.CreerModifierGrillesDomaine", eDeux, 0},
    {TC_ModifierGrillesDomaineSocleCommun, false, "AutCompetence.ModifierGrillesDomaineSocleCommun", eDeux, 0},
    {TC_CreerModifierGrillesMatiere, false, "AutCompetence.CreerModifierGrillesMatiere", eDeux, 0},
    {TC_SaisirEvaluationsGrillesDomaine, false, "AutCompetence.SaisirEvaluationsGrillesDomaine", eDeux, 0},
    {TC_SaisirEvaluationsGrillesMatiere, false, "AutCompetence.SaisirEvaluationsGrillesMatiere", eDeux, 0},
    {TC_AccesBulletinCompetence, false, "AutCompetence.AccesBulletinCompetence", eDeux, 0},
    {TC_AccesRelevesComp, false, "AutCompetence.AccesReleves", eDeux, 0},
    {TC_ValiderItems, false, "AutCompetence.ValiderItems", eDeux, 0},
    {TC_AccesBilansFinCycle, false, "AutCompetence.AccesBilansFinCycle", eDeux, 0},
    {TC_TitreTrombinoscope, true, "", eDeux, 0},
    {TC_AccesTrombiMesEleves, false, "AutTrombinoscope.AccesPhotoEleve", eDeux, 0},
    {TC_MAJPhotosMesEleves, false, "AutTrombinoscope.ModifPhotoEleve", eDorvane, 0},
    {TC_AccesTrombiClasses, false, "AutTrombinoscope.AccesTrombinoscopeClasse", eDeux, 0},
    {TC_AccesTrombiProfesseurs, false, "AutTrombinoscope.AccesTrombinoscopeProfesseur", eDeux, 0},
    {TC_AccesTrombiPersonnels, false, "AutTrombinoscope.AccesTrombinoscopePersonnel", eDeux, 0},
    {TC_TitreIntendance, true, "", eDeux, 0},
    {TC_VoirLesTravauxAEffectuer, false, "AutIntendance.AccesAuxTravauxAEffectuer", eDeux, 0},
    {TC_CreerDesDemandesDeTravaux, false, "AutIntendance.CreerDesDemandesTravaux", eDeux, 0},
};
// clang-format on

struct TAccesMembre {
    // An offset of -1 with a null Type marks a title, which has no member. Such an entry must not
    // reach LireMembre or EcrireMembre, as both dereference Type.
    int32_t Offset = -1;
    const TInfoType *Type = nullptr;
};

// The member's place in a mode's record, resolved by name once.
TAccesMembre Resoudre(const char *AChemin) {
    TAccesMembre r;
    // The empty path of a title is left unresolved. Any other path must name a member, so one
    // renamed in the record but not in the table raises at first use.
    if (*AChemin && !ResoudreCheminChamp(InfoType<TypeRubriqueAutorisation>(),
                                         QString::fromLatin1(AChemin), r.Offset, r.Type))
        throw EDefinitionDroitProfInvalide(
            QStringLiteral("Champ \"%1\" absent des autorisations du personnel")
                .arg(QString::fromLatin1(AChemin)));
    return r;
}

const std::array<TAccesMembre, NombreChampsAutorisationPersonnel> &Acces() {
    // The paths are resolved at the first call. If one of them raises, the static stays
    // uninitialised and the next call tries again.
    static const auto acces = [] {
        std::array<TAccesMembre, NombreChampsAutorisationPersonnel> r;
        for (int i = 0; i < NombreChampsAutorisationPersonnel; ++i)
            r[size_t(i)] = Resoudre(DefinitionsChamps[i].Membre);
        return r;
    }();
    return acces;
}

// For example TC_CreerMotifs is eDorvane, which gives true for MCP_Dorvane and false for MCP_Net.
// AChamp indexes the table unchecked, so callers must pass a real field.
bool ExisteDansMode(TypeChampsAutorisationPersonnel AChamp, TypeModeConnectionPersonnel AMode) {
    const TypeModesChamp m = DefinitionsChamps[AChamp].Modes;
    return m == eDeux || (m == eDorvane && AMode == MCP_Dorvane) || (m == eNet && AMode == MCP_Net);
}

// The two fields held as integers. VerifierChamps requires a 4-byte integer for these and a
// one-byte boolean for the other non-titles, so a new numeric field must be added here as well as
// to the table.
bool EstNombre(TypeChampsAutorisationPersonnel AChamp) {
    return AChamp == TC_SaisieSurNbJoursAvant || AChamp == TC_NombreCyclesApresSaisieModifiables;
}

// Reads the member through its type description, at its offset from the start of the mode's
// record, so that one function serves booleans and integers. Titles are excluded by the callers.
int64_t LireMembre(const TypeRubriqueAutorisation &AMode, TypeChampsAutorisationPersonnel AChamp) {
    const TAccesMembre &a = Acces()[AChamp];
    return a.Type->LireOrdinal(reinterpret_cast<const uint8_t *>(&AMode) + a.Offset);
}
// Counterpart of LireMembre on the same offsets. AppliquerChamp passes 0 or 1 for a boolean and
// the number itself for a numeric field.
void EcrireMembre(TypeRubriqueAutorisation &AMode, TypeChampsAutorisationPersonnel AChamp,
                  int64_t AValeur) {
    const TAccesMembre &a = Acces()[AChamp];
    a.Type->EcrireOrdinal(reinterpret_cast<uint8_t *>(&AMode) + a.Offset, AValeur);
}

// Depth of a row in the list: 0 for a title, 1 by default, 2 or 3 for the ranks named below. The
// cases are bare ranks, so they depend on the order of the enum and the table: a field inserted at
// rank 20 would shift those after it, and the cases from 23 on would have to move by one.
int32_t NiveauDe(TypeChampsAutorisationPersonnel AChamp) {
    if (DefinitionsChamps[AChamp].EstUnTitre) return 0;
    switch (int(AChamp)) {
    case 11:
    case 13:
    case 14:
    case 15:
    case 17:
    case 23:
    case 28:
    case 29:
    case 30:
    case 32:
    case 37:
    case 45:
    case 46:
    case 47:
    case 48:
    case 49:
    case 51:
    case 52:
    case 59:
    case 60:
    case 62:
    case 77:
    case 82:
    case 88:
    case 92:
    case 98: return 2;
    // TC_SaisieSimplifiee, one step under TC_SaisieLimitee (32, level 2), itself under
    // TC_SaisieAncienneFeuilleAppel (31, level 1).
    case 33: return 3;
    default: return 1;
    }
}

// True when the mode shows the roll call in its new or its old form. It serves as the tick of
// TC_SaisieSurNbJoursAvant, whose member is a number, and decides whether the rows common to both
// forms are shown.
bool AppelAffiche(const TypeRubriqueAutorisation &AMode) {
    return AMode.AutFeuilleAppel.AfficherSaisieAppelEtVS ||
           AMode.AutFeuilleAppel.AfficherSaisieAncienAppel;
}

} // namespace

// Checks the hand-kept table against the enum and the record: each entry at its own rank, and each
// non-title resolved to a member of the expected type. The first mismatch raises. An entry out of
// place would otherwise have one right read and written under the name of another.
void TAffichageListeAutorisationPersonnel::VerifierChamps() {
    for (int i = 0; i < NombreChampsAutorisationPersonnel; ++i) {
        const auto champ = TypeChampsAutorisationPersonnel(i);
        if (DefinitionsChamps[i].Champ != champ)
            throw EDefinitionDroitProfInvalide(QStringLiteral("Champ %1 hors de son rang").arg(i));
        if (DefinitionsChamps[i].EstUnTitre) continue;
        const TAccesMembre &a = Acces()[size_t(i)];
        // A boolean is recognised as a one-byte enumeration, so another enumeration of that size
        // passes as well.
        const bool booleen = a.Type->Kind == TypeKind::tkEnumeration && a.Type->Taille == 1;
        const bool entier = a.Type->Kind == TypeKind::tkInteger && a.Type->Taille == 4;
        if (EstNombre(champ) ? !entier : !booleen)
            throw EDefinitionDroitProfInvalide(
                QStringLiteral("Champ \"%1\" de type %2")
                    .arg(QString::fromLatin1(DefinitionsChamps[i].Membre), a.Type->Nom));
    }
}

// Titles and a few fields have their own text here; the rest borrow theirs from the teachers'
// rights. AGrillesEnCycles changes just the two texts that speak of weeks or cycles.
QString TAffichageListeAutorisationPersonnel::Libelle(TypeChampsAutorisationPersonnel AChamp,
                                                      bool AGrillesEnCycles) {
    switch (AChamp) {
    case TC_TitreInfos: return QStringLiteral("Généralités");
    case TC_TitreEleve: return QStringLiteral("Élèves");
    case TC_TitreAbsence: return QStringLiteral("Absences et retards");
    case TC_TitreFeuilleAppel:
        return QStringLiteral("Feuille d'appel des permanences et des personnels");
    case TC_TitrePunitionCarnet: return QStringLiteral("Punitions / Défauts de carnet");
    case TC_TitreCommunication: return QStringLiteral("Communication");
    case TC_TitreTAV: return QStringLiteral("Consultation des emplois du temps");
    case TC_TitreReservationSalleMateriel:
        return QStringLiteral("Réservation de salle et matériel");
    case TC_TitreAbsenceProfPerso: return QStringLiteral("Absences des professeurs et personnels");
    case TC_TitreCompetence: return QStringLiteral("Compétences");
    case TC_TitreTrombinoscope: return QStringLiteral("Trombinoscope");
    case TC_TitreIntendance: return QStringLiteral("Intendance");
    case TC_EstAutorisATelechargerClient:
        return QStringLiteral("Autoriser le téléchargement du client DORVANE");
    case TC_SaisieSurNbJoursAvant:
        return QStringLiteral("Accéder aux feuilles d'appel des jours précédents");
    case TC_LimiterSaisieNbCyclesModifiables:
        return AGrillesEnCycles ? QStringLiteral("Limiter le nombre de cycles modifiables")
                                : QStringLiteral("Limiter le nombre de semaines modifiables");
    case TC_NombreCyclesApresSaisieModifiables:
        return AGrillesEnCycles ? QStringLiteral("Cycles modifiables après le cycle en cours")
                                : QStringLiteral("Semaines modifiables après la semaine en cours");
    default: break;
    }
    // The other fields share their text with the teachers' right that reads the same member.
    const QString membre = QString::fromLatin1(DefinitionsChamps[AChamp].Membre).section(u'.', -1);
    // The last segment alone is compared, "ValiderItems" for "AutCompetence.ValiderItems", so the
    // first definition ending that way wins even if its section differs.
    for (const auto &def : TArbreDroitsProfesseur::Definitions()) {
        const QString champ = QString::fromLatin1(def.ChampDI).section(u'.', -1);
        if (!membre.isEmpty() && champ == membre) return QString::fromUtf16(def.Libelle);
    }
    // Last resort: a field without a text shows its bare member name and raises nothing.
    return membre;
}

TAffichageListeAutorisationPersonnel::TAffichageListeAutorisationPersonnel(TBaseViVur &ABase)
    : TXi(QStringLiteral("TAffichageListeAutorisationPersonnel")), FBase(ABase) {
    FIndexChamp = CreerIndex(false, {QStringLiteral("Champ")}, QStringLiteral("Visible"));
    FIndexChampTitre = CreerIndex(false, {QStringLiteral("Champ"), QStringLiteral("EstUnTitre")});
    FIndexPereTitre =
        CreerIndex(false, {QStringLiteral("ChampPere"), QStringLiteral("EstUnTitre")});
}

void TAffichageListeAutorisationPersonnel::InitialiserLigne(
    TypeAffichageAutorisationPersonnel &ALigne) const {
    ValeursParDefautDe(ALigne);
    // Both modes are taken to have the right until LireChamp says otherwise. Titles, which
    // LireChamp skips, keep this value.
    ALigne.DroitExiste = {true, true};
}

// A field outside the requested set is hidden, and the contact and alert rights also need
// messaging to be active in the settings. Remplir does not consult this when TousLesChamps holds.
bool TAffichageListeAutorisationPersonnel::ChampVisible(
    TypeChampsAutorisationPersonnel AChamp) const {
    if (!FChamps.test(AChamp)) return false;
    if (AChamp == TC_ContacterVS || AChamp == TC_Alerte)
        return FBase.ParametresConfiguration->GetActivationMessagerie();
    return true;
}

uint32_t
TAffichageListeAutorisationPersonnel::NumeroDeChamp(TypeChampsAutorisationPersonnel AChamp) const {
    // The key has Champ alone filled in: EstUnTitre stays false even when a title is sought, so
    // the search has to go by the first field of the index.
    TypeAffichageAutorisationPersonnel cle{};
    cle.Champ = AChamp;
    return FIndexChampTitre->NumeroDeCle(&cle, 1);
}

void TAffichageListeAutorisationPersonnel::Initialiser(
    uint32_t ANumero, const TypeEnsembleChampsAutorisationPersonnel &AChamps) {
    // For the same profile and the same set the rows already exist, so their values are read again
    // in place; any other request rebuilds the list. FInitialise keeps a first call from passing
    // for a refresh when its arguments happen to equal the members' starting values.
    if (FInitialise && ANumero == FNumero && AChamps == FChamps) {
        Rafraichir();
        return;
    }
    FNumero = ANumero;
    FChamps = AChamps;
    FInitialise = true;
    Remplir();
}

// Rebuilds the list in table order. A title comes before its fields there, so titre holds the
// section of the row being made. A profile that cannot be read leaves the list empty.
void TAffichageListeAutorisationPersonnel::Remplir() {
    Vider();
    TypeAutorisationPersonnel profil;
    if (!FBase.XiAutorisationPersonnel->Lire(FNumero, profil)) return;
    const bool cycles = FBase.ParametresGrille->GetGrillesTavEnCycle() != 0;
    // One mode showing the roll call is enough, because a row serves both modes.
    const bool appel = AppelAffiche(profil.Autorisations[MCP_Dorvane]) ||
                       AppelAffiche(profil.Autorisations[MCP_Net]);
    TypeChampsAutorisationPersonnel titre = TC_TitreInfos;
    for (int i = 0; i < NombreChampsAutorisationPersonnel; ++i) {
        const auto champ = TypeChampsAutorisationPersonnel(i);
        const bool estTitre = DefinitionsChamps[i].EstUnTitre;
        // Done before the visibility test, so a field gets the right parent even when its title is
        // left out of the requested set.
        if (estTitre) titre = champ;
        if (!TousLesChamps() && !ChampVisible(champ)) continue;
        TypeAffichageAutorisationPersonnel ligne;
        InitialiserLigne(ligne);
        ligne.Champ = champ;
        ligne.ChaineLibelle = Libelle(champ, cycles);
        ligne.EstUnTitre = estTitre;
        ligne.Niveau = NiveauDe(champ);
        // Titles alone start visible, apart from the roll-call rows handled below.
        ligne.Visible = estTitre;
        ligne.Deployable = estTitre;
        ligne.ChampPere = titre;
        // Ranks 34 to 42 are the roll-call fields that belong to neither form in particular. If
        // their title is already unfolded, they show as soon as one form is on in either mode;
        // with both forms off they stay hidden.
        if (i >= TC_SaisieAppelRetard && i <= TC_SaisieAppelAutreCours &&
            FTitresDeployes.test(TC_TitreFeuilleAppel))
            ligne.Visible = appel;
        if (!estTitre) LireChamp(profil, ligne);
        Creer(ligne);
    }
}

// Reads the values of the existing rows again. Which rows exist, their texts and their visibility
// are not recomputed; if the profile can no longer be read, the list is emptied.
void TAffichageListeAutorisationPersonnel::Rafraichir() {
    TypeAutorisationPersonnel profil;
    if (!FBase.XiAutorisationPersonnel->Lire(FNumero, profil)) {
        Vider();
        return;
    }
    for (auto it = GetEnumerator(); it.MoveNext();) {
        // A copy is changed and handed to Modifier under the row's own number, instead of writing
        // into the row during the walk.
        TypeAffichageAutorisationPersonnel l = it.FArticle->Contenu;
        if (l.EstUnTitre) continue;
        LireChamp(profil, l);
        Modifier(it.FArticle->Entete.Numero, l);
    }
}

// Fills the part of a row that depends on the mode: whether the right exists there, whether it is
// ticked and, for a numeric field, its number. The tick is the member itself except for three
// fields, which derive it from other members.
void TAffichageListeAutorisationPersonnel::LireChamp(
    const TypeAutorisationPersonnel &AProfil, TypeAffichageAutorisationPersonnel &ALigne) const {
    const TypeChampsAutorisationPersonnel champ = ALigne.Champ;
    if (DefinitionsChamps[champ].EstUnTitre) return;
    for (const auto mode : {MCP_Dorvane, MCP_Net}) {
        const TypeRubriqueAutorisation &m = AProfil.Autorisations[mode];
        const bool existe = ExisteDansMode(champ, mode);
        ALigne.DroitExiste[mode] = existe;
        // These five fields are offered in MCP_Dorvane alone, yet their MCP_Net member is read
        // too, so a row can be ticked where DroitExiste is false. Synchroniser counts that tick
        // when it merges the modes. Other fields missing from a mode are left unticked there.
        const bool luQuandMeme =
            mode == MCP_Net &&
            (champ == TC_CreerMotifs || champ == TC_AutoriserEnvoiCourrier ||
             champ == TC_AutoriserEnvoiSMS || champ == TC_AutoriserEnvoiCourrierPunition ||
             champ == TC_AutoriserEnvoiSMSPunition);
        bool coche = false;
        if (existe || luQuandMeme) {
            switch (champ) {
            case TC_ConsulterMemosEleves:
                // The right to modify the memos implies consulting them: with Consulter false and
                // Modifier true the row is still ticked.
                coche = m.AutEleve.ConsulterMemosEleves || m.AutEleve.ModifierMemosEleves;
                break;
            case TC_SaisieSurNbJoursAvant: coche = AppelAffiche(m); break;
            // The number has no boolean of its own, so it counts as ticked when the limit it
            // belongs to is on.
            case TC_NombreCyclesApresSaisieModifiables:
                coche = m.AutReservationSalleMateriel.LimiterSaisieNbCyclesModifiables;
                break;
            default: coche = LireMembre(m, champ) != 0; break;
            }
        }
        ALigne.TabEstCoche[mode] = coche;
        // The number is read even when the row is unticked, so the stored value still reaches the
        // display and the synchronisation.
        if (EstNombre(champ)) {
            ALigne.EstUnNombre = true;
            ALigne.MaxNombre = DefinitionsChamps[champ].MaxNombre;
            ALigne.LeNombre[mode] = int32_t(LireMembre(m, champ));
        }
    }
}

// Writes one value into both modes of AProfil. A boolean goes just where the field exists:
// TC_CreerMotifs changes MCP_Dorvane and leaves MCP_Net as it was. A numeric field ignores AValeur
// and gets ANombre in both modes.
void TAffichageListeAutorisationPersonnel::AppliquerChamp(TypeChampsAutorisationPersonnel AChamp,
                                                          bool AValeur, uint32_t ANombre,
                                                          TypeAutorisationPersonnel &AProfil) {
    // The range test must come first, since the second test indexes the table. Titles have no
    // member to write.
    if (AChamp >= NombreChampsAutorisationPersonnel || DefinitionsChamps[AChamp].EstUnTitre) return;
    for (const auto mode : {MCP_Dorvane, MCP_Net}) {
        if (EstNombre(AChamp))
            EcrireMembre(AProfil.Autorisations[mode], AChamp, int64_t(ANombre));
        else if (ExisteDansMode(AChamp, mode))
            EcrireMembre(AProfil.Autorisations[mode], AChamp, AValeur ? 1 : 0);
    }
}

// Applies to AProfil the rights stored under ANumero, with the two modes merged: a right such as
// TC_AccesSalles held in one mode alone ends up true in both. Members that no listed field writes
// keep what AProfil had. A zero or unknown number gives AProfil the default values instead.
void TSynchronisationAutorisationsPersonnel::Synchroniser(TypeAutorisationPersonnel &AProfil,
                                                          uint32_t ANumero, TBaseViVur &ABase) {
    TypeAutorisationPersonnel stocke;
    if (!ANumero || !ABase.XiAutorisationPersonnel->Lire(ANumero, stocke)) {
        ABase.XiAutorisationPersonnel->ValeursParDefautDe(AProfil);
        return;
    }
    TSynchronisationAutorisationsPersonnel liste(ABase);
    TypeEnsembleChampsAutorisationPersonnel tous;
    tous.set();
    liste.Initialiser(ANumero, tous);
    for (auto it = liste.GetEnumerator(); it.MoveNext();) {
        const TypeAffichageAutorisationPersonnel &l = it.FArticle->Contenu;
        if (l.EstUnTitre) continue;
        const bool valeur = l.TabEstCoche[MCP_Dorvane] || l.TabEstCoche[MCP_Net];
        // Numbers are not merged: the one of MCP_Dorvane is used for both modes. With 3 there and
        // 5 in MCP_Net, both become 3.
        const uint32_t nombre = l.EstUnNombre ? uint32_t(l.LeNombre[MCP_Dorvane]) : 0;
        AppliquerChamp(l.Champ, valeur, nombre, AProfil);
    }
}

void TEtapeSynchronisationAutorisationsPersonnel::SynchroniserLigneConvertie(
    uint32_t ANumero, TypeAutorisationPersonnel &AProfil) {
    // Synchroniser reads the row back from the table by number, so the converted row must already
    // be stored there; otherwise AProfil would receive the defaults.
    TSynchronisationAutorisationsPersonnel::Synchroniser(AProfil, ANumero, FBase);
    try {
        // AProfil is already merged at this point, and a refusal by the service does not bring its
        // former values back.
        DonnerService<IServiceAutorisationPersonnel>(FBase)->Modifier(ANumero, AProfil);
    } catch (const Exception &) {
        // The table keeps the row as converted, and the conversion goes on.
    }
}

void TEtapeSynchronisationAutorisationsPersonnel::Installer(TBaseViVur &ABase) {
    // The step is registered in the base's own dictionary and not in the process-wide one, because
    // it works on the base it was made with: each base needs its own.
    const TPtr<TEtapeSynchronisationAutorisationsPersonnel> etape =
        Creer<TEtapeSynchronisationAutorisationsPersonnel>(ABase);
    ABase.DictionnaireExtensions().AjouterExtension(ISynchronisationAutorisationsPersonnel::IID,
                                                    TPtr<IInterface>(etape->CommeInterface()));
}
