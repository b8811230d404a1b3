/*
 * Shows a teacher's rights as a tree of categories and rights with one value per product genre,
 * and writes edits back to the profile. ChargerProfil fills a working copy, FProfil and FTav, from
 * which LireLigne derives the rows; edits go through EcrireValeur into that copy and never
 * straight into the rows. Enregistrer then stores the blocks of the changed genres, and Rafraichir
 * reads the rows again. Visibility, order and category values are derived afterwards, so they have
 * to be recalculated after each change. The derived class at the end uses the same writing path to
 * align the genres with each other.
 */
#include "users/autorisations/AffichageProfDroitsAutorisation.h"

#include "users/contrats/ServicesAutorisations.h"

#include "calc/contrats/ServiceParametresConfiguration.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/tables/TableEcole.h"

#include "data/base/ServicesBase.h"

#include "core/systeme/InformationApplication.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>

namespace {

const TArbreDroitsProfesseur &Arbre() { return TArbreDroitsProfesseur::Instance(); }

// Loops over genres follow this order, and it matters where the first match wins: CalculerGlobal
// takes its reference value from the first genre, and Synchroniser picks its fallback source from
// it.
constexpr TypeGenreProfDroitAutorisation GenresDansLOrdre[] = {GPDA_Dorvane, GPDA_Velmar,
                                                               GPDA_Internet, GPDA_Tav};

// The categories that vanish whole when none of their genres is active.
TypeGenresProfDroitAutorisation GenresDeCategorie(TypeGuiProfDroitCategorie ACategorie) {
    // With Velmar as the only active genre, GPDC_Competences gives D | I, which shares no bit with
    // V, so LireLigne hides the whole category. GPDC_Appreciations contains V and stays.
    // Categories not listed accept all four genres.
    constexpr auto D = GenreEnBit(GPDA_Dorvane), V = GenreEnBit(GPDA_Velmar),
                   I = GenreEnBit(GPDA_Internet), T = GenreEnBit(GPDA_Tav);
    switch (ACategorie) {
    case GPDC_ServicesEtNotation:
    case GPDC_ReleveDeNotes_Bulletins:
    case GPDC_Appreciations:
    case GPDC_ResultatsOrientations: return D | V | I;
    case GPDC_Competences:
    case GPDC_AbsencesEtRetards:
    case GPDC_PunitionsSanctions:
    case GPDC_CahierDeTextes:
    case GPDC_Stages:
    case GPDC_Intendance: return D | I;
    case GPDC_Communication:
    case GPDC_ModifEmploiDuTemps:
    case GPDC_Reservations:
    case GPDC_Absences:
    case GPDC_Trombinoscope: return D | I | T;
    case GPDC_TAV: return T;
    default: return GenresDVIT;
    }
}

// The Tav elements some rights tick or untick beyond the ones they read.
struct TElementsTav {
    TypeIdGuiProfDroitAutorisation Droit;
    // The A lists go to set 0 of FTav and the B lists to set 1. EcrireDansProfil writes these
    // lists instead of calling Ecrire, so they must also hold the elements by which the right is
    // read back, or a tick would not show after the refresh.
    std::initializer_list<uint8_t> CocheA, CocheB, DecocheA, DecocheB;
};
// Ticking and unticking are not mirror images, because rights share elements. Element 6 is set by
// five rows but cleared only by PDA_VoirAutresRencontres, in the other set, so unticking
// PDA_VoirMesIndispos clears 11 alone. PDA_AccesTAVClasses also ticks the elements of
// PDA_AccesTAVMesEleves, and unticking the latter clears those of the former: the wider access
// implies the narrower one.
const TElementsTav ElementsTavEcrits[] = {
    {PDA_VoirMesIndispos, {6, 11}, {}, {11}, {}},
    {PDA_VoirMesContraintes, {6, 14}, {}, {14}, {}},
    {PDA_VoirProfEquipe, {6, 9}, {}, {9}, {}},
    {PDA_VoirProfAutres, {6, 7}, {}, {7}, {}},
    {PDA_VoirServiceProfs, {6, 22}, {}, {22}, {}},
    {PDA_VoirServiceClasses, {47, 52}, {}, {52}, {}},
    {PDA_AccesOngletPersonnelAnnuel, {}, {204}, {}, {204, 221}},
    {PDA_AccesTAVMesEleves, {158, 166, 168}, {218}, {158, 166, 168, 161, 165, 167}, {218, 219}},
    {PDA_AccesTAVClasses, {161, 165, 167, 158, 166, 168}, {219, 218}, {161, 165, 167}, {219}},
    {PDA_AccesTAVMonEquipe, {169}, {98, 220}, {169}, {98, 220, 96}},
    {PDA_AccesTAVProfs, {26, 169}, {96, 98, 220}, {}, {96}},
    {PDA_AccesTAVPersonnels, {171}, {221, 204}, {171}, {221}},
    {PDA_AccesTAVSalle, {170}, {222, 162}, {170}, {222}},
    {PDA_AccesTAVMateriel, {172}, {223, 205}, {172}, {223}},
    {PDA_ReserverCreneau, {}, {167, 179, 209, 177, 178, 208}, {}, {167, 179, 209}},
    {PDA_AccesAbsencesRemplacements, {}, {90, 92, 106, 210}, {}, {90, 92, 106, 210}},
    {PDA_MentionnerMotifsAbsence, {118, 119}, {}, {118, 119}, {}},
    {PDA_VoirAutresRencontres, {}, {1, 2, 3, 4, 5, 6, 234}, {}, {1, 2, 3, 4, 5, 6, 234}},
};

// A null result is the normal case: the right then has no list of its own and is written by the
// general Ecrire.
const TElementsTav *ElementsTav(TypeIdGuiProfDroitAutorisation ADroit) {
    for (const auto &e : ElementsTavEcrits)
        if (e.Droit == ADroit) return &e;
    return nullptr;
}

bool EstSuffixeUneEtoile(TypeIdGuiProfDroitAutorisation ADroit) {
    switch (int(ADroit)) {
    case 173:
    case 176:
    case 177:
    case 178:
    case 179:
    case 180:
    case 181:
    case 182:
    case 184:
    case 187:
    case 193:
    case 194:
    case 195:
    case 196:
    case 197: return true;
    default: return false;
    }
}
bool EstSuffixeDeuxEtoiles(TypeIdGuiProfDroitAutorisation ADroit) {
    return ADroit == PDA_AfficherAppelPlusVS || ADroit == PDA_AccesInfos ||
           ADroit == PDA_AccesAgenda || ADroit == PDA_AccesMenu;
}

// The pointer leads into AProfil itself, so writing through it changes the working copy. Velmar
// and Tav have no such block and give null, which callers must rule out by the genre or by a test.
TypeAutorisationModeEnseignant *BlocDI(TypeAutorisationProfesseur &AProfil,
                                       TypeGenreProfDroitAutorisation AGenre) {
    if (AGenre == GPDA_Dorvane) return &AProfil.AutModeEnseignant;
    if (AGenre == GPDA_Internet) return &AProfil.AutInternet;
    return nullptr;
}

// Either of the two displays is enough. Both must be off before the rights that depend on the call
// sheet lose their meaning.
bool AppelAffiche(const TypeAutorisationModeEnseignant &ABloc) {
    return ABloc.AutFeuilleAppel.AfficherSaisieAppelEtVS ||
           ABloc.AutFeuilleAppel.AfficherSaisieAncienAppel;
}

// The range relies on the numeric order of the right identifiers, so inserting a right between 75
// and 82 changes which ones depend on the call sheet.
bool EstSousAppel(TypeIdGuiProfDroitAutorisation ADroit) { return ADroit >= 75 && ADroit <= 82; }

} // namespace

// AGenre 3 gives all four genres, 2 gives all but Tav, and any other value gives Tav alone.
// FGenresAffiches copies FGenresTable, and members are initialised in the order of their
// declaration, so FGenresTable has to be declared first.
TAffichageProfDroitsAutorisation::TAffichageProfDroitsAutorisation(
    TBaseViVur &ABase, bool AOption, int32_t AGenre, TypeCategoriesGuiProfDroit ADeployees)
    : TXi(QStringLiteral("TAffichageProfDroitsAutorisation")), FBase(ABase), FOption(AOption),
      FGenresTable(AGenre == 3 ? GenresDVIT
                   : AGenre == 2
                       ? TypeGenresProfDroitAutorisation(GenresDVIT & ~GenreEnBit(GPDA_Tav))
                       : GenreEnBit(GPDA_Tav)),
      FGenresAffiches(FGenresTable), FDeployees(ADeployees & ToutesCategoriesGuiProfDroit) {
    FBase.XiAutorisationProfesseur->ValeursParDefautDe(FProfil);
    // Holds only rows whose FVisible is true, in the order of FValeurTri. Screen positions are
    // ranks in this index, so both columns must be up to date before a position is turned into a
    // row number.
    FIndexVisibles = CreerIndex(false, {QStringLiteral("FValeurTri")}, QStringLiteral("FVisible"));
    FIndexDroit =
        CreerIndex(false, {QStringLiteral("FIdGuiDroit"), QStringLiteral("FIdGuiCategorie")});
    // Same columns as FIndexDroit in the other order. The full key with PDA_Nul finds a category's
    // own row, while the first column alone finds the category together with all its rights.
    FIndexCategorie =
        CreerIndex(false, {QStringLiteral("FIdGuiCategorie"), QStringLiteral("FIdGuiDroit")});
    FIndexPere = CreerIndex(false, {QStringLiteral("FNumeroArticlePere")});
    FTri = CreerChampTriAvecParente(
        QStringLiteral("FValeurTri"), QStringLiteral("FNumeroArticlePere"),
        [](const TypeAffichageProfDroitsAutorisation &A,
           const TypeAffichageProfDroitsAutorisation &B) {
            // Two roots compare by category. Other rows compare by right identifier, so siblings
            // appear in the numeric order of the enumeration whatever the order of their creation.
            if (A.FNiveau == 0 && B.FNiveau == 0)
                return int32_t(A.FIdGuiCategorie) - int32_t(B.FIdGuiCategorie);
            return int32_t(A.FIdGuiDroit) - int32_t(B.FIdGuiDroit);
        });
    FVisible = CreerCalculChampBoolAvecParente(
        QStringLiteral("FVisible"), QStringLiteral("FNumeroArticlePere"),
        [this](uint32_t ANumero, const TypeAffichageProfDroitsAutorisation &ALigne) {
            return CalculerVisible(ANumero, ALigne);
        });
    FFiltre = std::make_unique<TEnsembleNumerosArticles>(*this);
}

TAffichageProfDroitsAutorisation::~TAffichageProfDroitsAutorisation() { FEcouteur = nullptr; }

// For three genres the right to enter marks serves as the switch of the whole block; Tav has its
// own flag. ChargerProfil then masks the result with FGenresAffiches: a profile with Dorvane and
// Tav on, in a table built with AGenre 2, keeps only Dorvane.
TypeGenresProfDroitAutorisation TAffichageProfDroitsAutorisation::GenresActifsDuProfil(
    const TypeAutorisationProfesseur &AProfil) const {
    TypeGenresProfDroitAutorisation r = 0;
    if (AProfil.AutModeEnseignant.SaisieNotes) r |= GenreEnBit(GPDA_Dorvane);
    if (AProfil.AutVelmar.SaisieNotes) r |= GenreEnBit(GPDA_Velmar);
    if (AProfil.AutInternet.SaisieNotes) r |= GenreEnBit(GPDA_Internet);
    if (AProfil.AutTavActif) r |= GenreEnBit(GPDA_Tav);
    return r;
}

void TAffichageProfDroitsAutorisation::AffecterEcouteur(
    const TPtr<IEcouteurAffichageProfDroits> &AEcouteur) {
    FEcouteur = AEcouteur;
}

bool TAffichageProfDroitsAutorisation::CalculerVisible(
    uint32_t ANumero, const TypeAffichageProfDroitsAutorisation &ALigne) const {
    // The tests go from the widest reason to hide a row to the narrowest. An active filter that
    // matched nothing hides every row, since FFiltre is then empty.
    if (FFiltreActif && !FFiltre->Contains(ANumero)) return false;
    if (FNumeroProfil == 0 || FGenresActifs == 0) return false;
    if (ALigne.FForceInvisible) return false;
    // Categories are exempt because LireLigne sets their possible genres to 0 and
    // CalculerCategories fills them in only after visibility has been calculated.
    if (!ALigne.EstUneCategorie() && !(ALigne.FGPDAs_Possible & FGenresActifs)) return false;
    if (ALigne.FNiveau == 0) return true;
    // The result reads the parent's FVisible, so parents must be calculated before their children.
    // A right nested at level 2 disappears as soon as its level 1 parent is hidden, and all rights
    // disappear when their category is folded.
    const TypeAffichageProfDroitsAutorisation *pere = Get(ALigne.FNumeroArticlePere);
    return pere && pere->FVisible && EstDeployee(pere->FIdGuiCategorie);
}

void TAffichageProfDroitsAutorisation::RecalculerTriEtVisibilite() {
    FTri->Calculer();
    FVisible->Calculer();
}

uint32_t
TAffichageProfDroitsAutorisation::NumeroDeDroit(TypeIdGuiProfDroitAutorisation ADroit) const {
    // Only the first column of the key counts here, so the caller need not know the category of
    // the right.
    TypeAffichageProfDroitsAutorisation cle{};
    cle.FIdGuiDroit = ADroit;
    return FIndexDroit->NumeroDeCle(&cle, 1);
}

uint32_t
TAffichageProfDroitsAutorisation::NumeroDeCategorie(TypeGuiProfDroitCategorie ACategorie) const {
    TypeAffichageProfDroitsAutorisation cle{};
    cle.FIdGuiCategorie = ACategorie;
    cle.FIdGuiDroit = PDA_Nul;
    return FIndexCategorie->NumeroDeCle(&cle);
}

// Only adds rows and clears none, so the table must be empty; ChargerProfil calls it when
// NombreArticles() is 0. The values stay at their defaults until LireValeurs reads them.
void TAffichageProfDroitsAutorisation::ConstruireArbre() {
    TypeAffichageProfDroitsAutorisation ligne;
    ValeursParDefautDe(ligne);
    if (FEcouteur) FEcouteur->Vide();
    FFiltreActif = false;
    FFiltre->Clear();
    const bool cycles = FBase.ParametresGrille->GetGrillesTavEnCycle() != 0;
    const TPtr<IInformationApplication> info =
        ObtenirInformationApplication(*FBase.XiAutorisationProfesseur);
    const bool dorvane = info && info->Produit() == PKV_DORVANE;
    const bool repas = FBase.ParametresConfiguration->GetActivationGestionDemiPension(RepasMidi) ||
                       FBase.ParametresConfiguration->GetActivationGestionDemiPension(RepasSoir);
    for (int c = 0; c < NombreCategoriesGuiProfDroit; ++c) {
        const auto categorie = TypeGuiProfDroitCategorie(c);
        ligne.FIdGuiCategorie = categorie;
        ligne.FIdGuiDroit = PDA_Nul;
        ligne.FNumeroArticlePere = 0;
        ligne.FNiveau = 0;
        ligne.FLibelle = TArbreDroitsProfesseur::LibelleCategorie(categorie);
        const uint32_t numeroCategorie = Creer(ligne);
        // A right's parent is the row of that right inside this category.
        std::map<int, uint32_t> lignesDesDroits;
        // A parent has to come before its children in this list. A child whose parent has no row
        // yet, or whose parent was skipped, is attached directly to the category.
        for (const auto &droit : Arbre().Droits()) {
            const TDefinitionDroitProf &def = *droit.Definition;
            if (def.Categorie != categorie) continue;
            if (def.Droit == PDA_SaisirAppelRepasAPreparer && !repas) continue;
            QString libelle =
                QString::fromUtf16(cycles && def.LibelleCycles ? def.LibelleCycles : def.Libelle);
            if (def.ProfPrincipal) libelle += QStringLiteral(" (Prof. Principal)");
            if (dorvane && EstSuffixeUneEtoile(def.Droit)) libelle += QStringLiteral(" *");
            if (dorvane && EstSuffixeDeuxEtoiles(def.Droit)) libelle += QStringLiteral(" **");
            ligne.FIdGuiDroit = def.Droit;
            ligne.FLibelle = libelle;
            const auto pere = lignesDesDroits.find(def.Parent);
            ligne.FNumeroArticlePere = def.Parent != PDA_Nul && pere != lignesDesDroits.end()
                                           ? pere->second
                                           : numeroCategorie;
            // Must be above 0 for a right: the sort and CalculerVisible take level 0 for a root
            // and would ignore its parent.
            ligne.FNiveau = def.Niveau;
            lignesDesDroits[def.Droit] = Creer(ligne);
        }
    }
    RecalculerTriEtVisibilite();
}

void TAffichageProfDroitsAutorisation::ChargerProfil(uint32_t ANumeroProfil) {
    const TypeGenresProfDroitAutorisation avant = FGenresActifs;
    FNumeroProfil = ANumeroProfil;
    // Number 0 and a profile that cannot be read end the same way: default values and no active
    // genre, which hides every row.
    if (ANumeroProfil && FBase.XiAutorisationProfesseur->Lire(ANumeroProfil, FProfil)) {
        FGenresActifs = GenresActifsDuProfil(FProfil) & FGenresAffiches;
    } else {
        FGenresActifs = 0;
        FBase.XiAutorisationProfesseur->ValeursParDefautDe(FProfil);
    }
    FGenresActifsAuChargement = FGenresActifs;
    // Without midday or evening meals the right is cleared in the working copy only. The stored
    // profile follows when a later edit makes Enregistrer copy the block concerned.
    if (!FBase.ParametresConfiguration->GetActivationGestionDemiPension(RepasMidi) &&
        !FBase.ParametresConfiguration->GetActivationGestionDemiPension(RepasSoir)) {
        FProfil.AutModeEnseignant.AutFeuilleAppel.SaisieAppelRepasAPreparer = false;
        FProfil.AutInternet.AutFeuilleAppel.SaisieAppelRepasAPreparer = false;
    }
    FTav = TBlocDroitsTav::DepuisOctets(FProfil.AutTav);
    bool notifier;
    if (NombreArticles() == 0) {
        ConstruireArbre();
        notifier = bool(FEcouteur);
    } else {
        // The listener is told again only when the set of active genres has changed, since that
        // decides which rights can appear. Moving between two profiles with the same genres
        // refreshes the values silently.
        notifier = FGenresActifs != avant && FEcouteur;
    }
    // Old values are emptied so that nothing of the previous profile remains in the rows. The
    // method ends here because LireValeurs would fill them again from the default record.
    if (FGenresActifs == 0) {
        if (FEcouteur) FEcouteur->Vide();
        for (auto it = GetEnumerator(); it.MoveNext();) {
            TypeAffichageProfDroitsAutorisation l = it.FArticle->Contenu;
            l.FTabValeur = {};
            Modifier(it.FArticle->Entete.Numero, l);
        }
        RecalculerTriEtVisibilite();
        return;
    }
    LireValeurs(notifier);
}

// The answer depends on the working copy and can change during an edit. For right 76, with both
// call sheet displays off in the Dorvane block and one on in the Internet block, Dorvane is
// removed and Internet stays. With synchronisation between products this reduction does not apply.
TypeGenresProfDroitAutorisation TAffichageProfDroitsAutorisation::GenresPossibles(
    const TArbreDroitsProfesseur::TDroit &ADroit) const {
    TypeGenresProfDroitAutorisation r = ADroit.Definition->Genres;
    if (EstSousAppel(ADroit.Definition->Droit) && !AvecSynchronisationProduits()) {
        if (!AppelAffiche(FProfil.AutModeEnseignant)) r &= ~GenreEnBit(GPDA_Dorvane);
        if (!AppelAffiche(FProfil.AutInternet)) r &= ~GenreEnBit(GPDA_Internet);
    }
    return r;
}

void TAffichageProfDroitsAutorisation::LireLigne(
    TypeAffichageProfDroitsAutorisation &ALigne) const {
    ALigne.FTabValeur = {};
    // Set afresh at each reading; the conditions below can only turn it to true. A right thus
    // reappears by itself once the parameter or genre that hid it allows it again.
    ALigne.FForceInvisible = !(GenresDeCategorie(ALigne.FIdGuiCategorie) & FGenresActifs);
    if (ALigne.EstUneCategorie()) {
        ALigne.FGPDAs_Possible = 0;
        return;
    }
    const TArbreDroitsProfesseur::TDroit *droit = Arbre().Droit(ALigne.FIdGuiDroit);
    ALigne.FGPDAs_Possible = GenresPossibles(*droit);
    if (!(ALigne.FGPDAs_Possible & FGenresActifs)) ALigne.FForceInvisible = true;
    switch (ALigne.FIdGuiDroit) {
    case PDA_SaisieAbsOuverte:
        if (!FBase.ParametresAbsenceEleve->GetSaisieAbsOuverteAutorisee())
            ALigne.FForceInvisible = true;
        break;
    case PDA_ContacterVS:
    case PDA_Alerte:
        if (!FBase.ParametresConfiguration->GetActivationMessagerie())
            ALigne.FForceInvisible = true;
        break;
    case PDA_ModifierMemosProfEquipeCoursM:
        if (!ContientGenre(FGenresActifs, GPDA_Tav)) ALigne.FForceInvisible = true;
        break;
    default: break;
    }
    // Every possible genre is read, active or not, so a value that differs in an inactive genre
    // still counts in CalculerGlobal when that genre is displayed.
    for (const auto g : GenresDansLOrdre)
        if (ContientGenre(ALigne.FGPDAs_Possible, g))
            ALigne.FTabValeur[g] = TArbreDroitsProfesseur::Lire(*droit, g, FProfil, FTav);
    CalculerGlobal(ALigne);
}

// Gives the common value when all displayed genres agree, and an empty one otherwise. Dorvane
// ticked and Internet unticked gives empty; both ticked gives ticked. Synchroniser relies on that
// empty value to find the rights to align.
void TAffichageProfDroitsAutorisation::CalculerGlobal(
    TypeAffichageProfDroitsAutorisation &ALigne) const {
    TypeValeurDroitProf global;
    bool pris = false;
    for (const auto g : GenresDansLOrdre) {
        if (!ContientGenre(ALigne.FGPDAs_Possible & FGenresAffiches, g)) continue;
        if (!pris) {
            global = ALigne.FTabValeur[g];
            pris = true;
        } else if (!(ALigne.FTabValeur[g] == global)) {
            global = {};
            break;
        }
    }
    ALigne.FTabValeur[GPDA_Global] = global;
}

// Merges the global values of a category's check boxes: all equal gives that value, a mixture
// gives 2, and a right whose genres disagree empties the result. Rights 1, 1, 0 give 2, and the
// loop stops there. It needs rows already read by LireLigne.
void TAffichageProfDroitsAutorisation::CalculerCategories() {
    for (int c = 0; c < NombreCategoriesGuiProfDroit; ++c) {
        const uint32_t numeroCategorie = NumeroDeCategorie(TypeGuiProfDroitCategorie(c));
        if (!numeroCategorie) continue;
        TypeAffichageProfDroitsAutorisation cat = *Get(numeroCategorie);
        TypeValeurDroitProf valeur;
        TypeGenresProfDroitAutorisation genres = 0;
        bool pris = false;
        TypeAffichageProfDroitsAutorisation cle{};
        cle.FIdGuiCategorie = TypeGuiProfDroitCategorie(c);
        for (uint32_t n : FIndexCategorie->NumerosDeCle(&cle, 1)) {
            const TypeAffichageProfDroitsAutorisation &l = *Get(n);
            if (l.EstUneCategorie() || l.FForceInvisible || !(l.FGPDAs_Possible & FGenresActifs))
                continue;
            if (FFiltreActif && !FFiltre->Contains(n)) continue;
            genres |= l.FGPDAs_Possible;
            if (!l.EstUneCoche() || !(l.FGPDAs_Possible & FGenresAffiches)) continue;
            TypeValeurDroitProf v = l.FTabValeur[GPDA_Global];
            if (v.EstNull()) {
                valeur = {};
                pris = true;
                break;
            }
            // An unticked restrictive right says nothing and is left out. A ticked one narrows the
            // others, so it counts as 2 and the category cannot show as fully ticked.
            if (EstDroitRestrictif(l.FIdGuiDroit)) {
                if (!v.EstCoche()) continue;
                v = TypeValeurDroitProf::Entier(2);
            }
            if (!pris) {
                valeur = v;
                pris = true;
            } else if (!(v == valeur)) {
                valeur = TypeValeurDroitProf::Entier(2);
            }
            if (valeur == TypeValeurDroitProf::Entier(2)) break;
        }
        cat.FGPDAs_Possible = genres;
        cat.FTabValeur = {};
        cat.FTabValeur[GPDA_Global] = valeur;
        Modifier(numeroCategorie, cat);
    }
}

void TAffichageProfDroitsAutorisation::LireValeurs(bool ANotifier) {
    // ANotifier must be true only when a listener is set; ChargerProfil includes that test in the
    // flag, and the calls below do not repeat it.
    if (ANotifier) {
        FEcouteur->DebutLecture();
        FEcouteur->DebutLectureSuite();
    }
    for (auto it = GetEnumerator(); it.MoveNext();) {
        TypeAffichageProfDroitsAutorisation l = it.FArticle->Contenu;
        const uint32_t numero = it.FArticle->Entete.Numero;
        LireLigne(l);
        Modifier(numero, l);
        if (ANotifier && !l.EstUneCategorie() && !l.FForceInvisible)
            FEcouteur->Ligne(l.FLibelle, numero);
    }
    if (ANotifier) {
        FEcouteur->FinLecture();
        if (FFiltreActif) FEcouteur->Filtre();
    }
    // Comes after the loop because visibility reads FForceInvisible and the possible genres of the
    // rows. The categories follow, since they merge the global values just written.
    RecalculerTriEtVisibilite();
    CalculerCategories();
}

void TAffichageProfDroitsAutorisation::Rafraichir() {
    // With no active genre the rows were emptied by ChargerProfil, and reading again would put
    // values back into them.
    if (FGenresActifs) LireValeurs(false);
}

int32_t TAffichageProfDroitsAutorisation::NombreLignes() const { return FIndexVisibles->Nombre(); }

uint32_t TAffichageProfDroitsAutorisation::NumeroALaPosition(int32_t APosition) const {
    // Positions start at 0 and ranks at 1, so position 0 asks for rank 1. The result 0 means no
    // row, and callers test for it.
    return APosition < 0 ? 0 : FIndexVisibles->NumeroDeRang(APosition + 1);
}

TypeAffichageProfDroitsAutorisation
TAffichageProfDroitsAutorisation::LigneALaPosition(int32_t APosition) const {
    TypeAffichageProfDroitsAutorisation r;
    if (const uint32_t n = NumeroALaPosition(APosition))
        r = *Get(n);
    else
        ValeursParDefautDe(r);
    return r;
}

void TAffichageProfDroitsAutorisation::Selectionner(int32_t APosition) {
    FSelection = NumeroALaPosition(APosition);
}

int32_t TAffichageProfDroitsAutorisation::PositionSelection() const {
    const TypeAffichageProfDroitsAutorisation *l = FSelection ? Get(FSelection) : nullptr;
    if (!l) return 0;
    uint32_t n = FSelection;
    // A selected right that is now folded or filtered out is represented by its category. When
    // that is not visible either, the result is 0, which is also the position of the first row.
    if (!l->FVisible) n = NumeroDeCategorie(l->FIdGuiCategorie);
    const int32_t rang = FIndexVisibles->RangDeNumero(n);
    return rang > 0 ? rang - 1 : 0;
}

void TAffichageProfDroitsAutorisation::DeployerTout(bool ADeployer) {
    // Under a filter only the categories holding a match are opened, and the mask is replaced, so
    // other categories come out folded.
    FDeployees = !ADeployer ? 0 : FFiltreActif ? FCategoriesFiltrees : ToutesCategoriesGuiProfDroit;
    RecalculerTriEtVisibilite();
}

void TAffichageProfDroitsAutorisation::BasculerCategorie(TypeGuiProfDroitCategorie ACategorie) {
    FDeployees ^= CategorieEnBit(ACategorie);
    RecalculerTriEtVisibilite();
}

bool TAffichageProfDroitsAutorisation::EstDeployee(TypeGuiProfDroitCategorie ACategorie) const {
    return FDeployees & CategorieEnBit(ACategorie);
}

bool TAffichageProfDroitsAutorisation::ToutEstDeploye() const {
    // Under a filter the masks are compared directly, and with no category matched the answer is
    // true. Without a filter, hidden categories are passed over, as the user has no means of
    // opening them.
    if (FFiltreActif) return (FDeployees & FCategoriesFiltrees) == FCategoriesFiltrees;
    for (int c = 0; c < NombreCategoriesGuiProfDroit; ++c) {
        const TypeAffichageProfDroitsAutorisation *l =
            Get(NumeroDeCategorie(TypeGuiProfDroitCategorie(c)));
        if (l && l->FVisible && !EstDeployee(l->FIdGuiCategorie)) return false;
    }
    return true;
}

TypeCategoriesGuiProfDroit TAffichageProfDroitsAutorisation::CategoriesDeployees() const {
    // When every visible category is open, the full mask is returned, so categories hidden for
    // this profile also count as open for whoever keeps the value.
    if (!FFiltreActif && ToutEstDeploye()) return ToutesCategoriesGuiProfDroit;
    return FDeployees;
}

// Returns whether the filter differs from before: switched on or off, or still on with another set
// of rows. Unknown numbers and rows that are forced invisible are ignored.
bool TAffichageProfDroitsAutorisation::Filtrer(bool AActif, const TCardinalDynArray &AArticles) {
    const bool avant = FFiltreActif;
    const TypeEnsembleCardinal precedent = FFiltre->Numeros();
    FFiltreActif = AActif;
    FCategoriesFiltrees = 0;
    FFiltre->Clear();
    bool change = avant != AActif;
    if (AActif) {
        for (uint32_t n : AArticles) {
            const TypeAffichageProfDroitsAutorisation *l = Get(n);
            if (!l || l->FForceInvisible) continue;
            // Climbs from the match to its category and adds each row on the way, because
            // CalculerVisible hides a row whose parent is not visible.
            for (uint32_t a = n; a; a = Get(a)->FNumeroArticlePere) {
                FFiltre->Add(a);
                if (Get(a)->EstUneCategorie()) {
                    FCategoriesFiltrees |= CategorieEnBit(Get(a)->FIdGuiCategorie);
                    break;
                }
            }
        }
        if (FCategoriesFiltrees) FDeployees = FCategoriesFiltrees;
        if (avant && !FFiltre->IsEqual(precedent)) change = true;
    }
    Rafraichir();
    // Needed even after Rafraichir, which does nothing when no genre is active and would leave
    // visibility as it was before the filter changed.
    RecalculerTriEtVisibilite();
    return change;
}

// Reads the working copy and not the row, so it sees what the current edit has already written. A
// right that does not exist in the genre counts as unticked.
bool TAffichageProfDroitsAutorisation::ValeurCochee(TypeIdGuiProfDroitAutorisation ADroit,
                                                    TypeGenreProfDroitAutorisation AGenre) const {
    const TArbreDroitsProfesseur::TDroit *d = Arbre().Droit(ADroit);
    return d && ContientGenre(d->Definition->Genres, AGenre) &&
           TArbreDroitsProfesseur::Lire(*d, AGenre, FProfil, FTav).EstCoche();
}

// A right written by an interlock: its field (and the Tav elements it reads) only.
void TAffichageProfDroitsAutorisation::EcrireDroit(TypeIdGuiProfDroitAutorisation ADroit,
                                                   TypeGenreProfDroitAutorisation AGenre,
                                                   bool AValeur, bool ADirect,
                                                   TypeGenresProfDroitAutorisation &AChange) {
    const TArbreDroitsProfesseur::TDroit *d = Arbre().Droit(ADroit);
    if (!d || !ContientGenre(d->Definition->Genres, AGenre)) return;
    // Neither parents, children nor other interlocks are followed from here, which keeps the
    // interlocks from calling each other without end.
    TArbreDroitsProfesseur::Ecrire(*d, AGenre, TypeValeurDroitProf::Booleen(AValeur), FProfil, FTav,
                                   ADirect);
    AChange |= GenreEnBit(AGenre);
}

void TAffichageProfDroitsAutorisation::EcrireDansProfil(
    const TArbreDroitsProfesseur::TDroit &ADroit, TypeGenreProfDroitAutorisation AGenre,
    const TypeValeurDroitProf &AValeur, bool ADirect, TypeGenresProfDroitAutorisation &AChange) {
    const TElementsTav *tav = AGenre == GPDA_Tav ? ElementsTav(ADroit.Definition->Droit) : nullptr;
    if (tav) {
        const bool v = AValeur.EstCoche();
        for (uint8_t e : v ? tav->CocheA : tav->DecocheA) FTav.Changer(0, e, v);
        for (uint8_t e : v ? tav->CocheB : tav->DecocheB) FTav.Changer(1, e, v);
    } else {
        TArbreDroitsProfesseur::Ecrire(ADroit, AGenre, AValeur, FProfil, FTav, ADirect);
    }
    // Marks the genre whose block must be saved. The interlocks that then write directly into the
    // same block rely on this mark.
    AChange |= GenreEnBit(AGenre);
}

void TAffichageProfDroitsAutorisation::AppliquerVerrouillages(
    TypeIdGuiProfDroitAutorisation ADroit, TypeGenreProfDroitAutorisation AGenre, bool AValeur,
    bool ADirect, TypeGenresProfDroitAutorisation &AChange) {
    // Separates an edit made by the user from a cascade and from the synchronisation, which clears
    // FEcritureUtilisateur. Rules under this flag change choices the user could have made
    // otherwise; the remaining ones keep the block consistent whatever the origin of the write.
    const bool utilisateur = ADirect && FEcritureUtilisateur;
    TypeAutorisationModeEnseignant *bloc = BlocDI(FProfil, AGenre);
    if (utilisateur && AValeur && ADroit == PDA_AccesAbsencesRetards)
        EcrireDroit(PDA_AccesAbsRetCycleEnCours, AGenre, false, false, AChange);
    if (utilisateur && AValeur && ADroit == PDA_AccesAbsRetCycleEnCours)
        EcrireDroit(PDA_AccesAbsencesRetards, AGenre, false, false, AChange);
    if (bloc) {
        // The wider access implies the narrower: ticking the classes ticks the teacher's own
        // pupils, and unticking the pupils unticks the classes. Teachers and team follow the same
        // pattern. For Tav the element lists do this work.
        if (AValeur && ADroit == PDA_AccesTAVClasses) bloc->AccesTAVMesEleves = true;
        if (!AValeur && ADroit == PDA_AccesTAVMesEleves) bloc->AccesTAVClasses = false;
        if (AValeur && ADroit == PDA_AccesTAVProfs) bloc->AccesTAVMonEquipe = true;
        if (!AValeur && ADroit == PDA_AccesTAVMonEquipe) bloc->AccesTAVProfs = false;
        if (AValeur && ADroit == PDA_LimiterSaisieAbsSurSesCours)
            bloc->AutAbsence.SaisieAbsenceOuverte = false;
        if (AValeur && ADroit == PDA_SaisieAbsOuverte) {
            bloc->AutFeuilleAppel.LimiterSaisieSurSesCours = false;
            bloc->AutFeuilleAppel.SaisieSimplifieeAncienAppel = false;
        }
        // Runs after the new value has been written, so AppelAffiche sees the result of the edit.
        // Unticking one display changes nothing while the other is on; when both are off, the
        // dependent rights and the number of days are cleared.
        if ((ADroit == PDA_AfficherAppelPlusVS || ADroit == PDA_AfficherAncienAppel) &&
            !AppelAffiche(*bloc)) {
            for (auto d :
                 {PDA_SaisirAppelRetard, PDA_SaisieExclusions, PDA_SaisiePunitionsAutre,
                  PDA_SaisirPassagesInfirmerie, PDA_SaisieModifDeRetard, PDA_VerrouillageAppel})
                EcrireDroit(d, AGenre, false, false, AChange);
            bloc->AutFeuilleAppel.SaisieNbJoursAvant = 0;
        }
        if (AValeur && ADroit == PDA_ReserverSalle) bloc->AutGestionSemaine.ModifierMesCours = true;
    }
    if (utilisateur && AGenre != GPDA_Tav) {
        if (AValeur && ADroit == PDA_TrombiClasse)
            EcrireValeur(NumeroDeDroit(PDA_AccesPhotosEleves), AGenre,
                         TypeValeurDroitProf::Booleen(true), false, false, AChange);
        if (!AValeur && ADroit == PDA_AccesPhotosEleves)
            EcrireDroit(PDA_TrombiClasse, AGenre, false, false, AChange);
    }
    if (AGenre == GPDA_Dorvane) {
        TypeAutorisationStage &stage = FProfil.AutModeEnseignant.AutStage;
        // Acts only when the statistics are ticked in both genres, and then clears both. The
        // Internet block is thereby marked for saving although the edit was made in Dorvane.
        if (!AValeur && ADroit == PDA_AccesSanctions &&
            ValeurCochee(PDA_StatSanctions, GPDA_Dorvane) &&
            ValeurCochee(PDA_StatSanctions, GPDA_Internet)) {
            EcrireDroit(PDA_StatSanctions, GPDA_Dorvane, false, false, AChange);
            EcrireDroit(PDA_StatSanctions, GPDA_Internet, false, false, AChange);
        }
        // Limited consultation together with placement entry forces entry to be limited to the
        // pupils. The limits by pupil and by class exclude each other, so the second is cleared
        // here, and the two lines below keep the same rule when either is ticked.
        if (AValeur && ((ADroit == PDA_LimiterConsultStageEleves && stage.SaisieStage) ||
                        (ADroit == PDA_SaisieStages && ADirect && stage.LimiterConsultEleves))) {
            stage.LimiterSaisieEleves = true;
            stage.LimiterSaisieClasse = false;
        }
        if (AValeur && ADroit == PDA_LimiterSaisieStageEleves) stage.LimiterSaisieClasse = false;
        if (AValeur && ADroit == PDA_LimiterSaisieStageClasse) stage.LimiterSaisieEleves = false;
        if (utilisateur && !AValeur &&
            ((ADroit == PDA_LimiterSaisieStageClasse && stage.SaisieStage) ||
             (ADroit == PDA_LimiterSaisieStageEleves && stage.SaisieStage &&
              FProfil.AutModeEnseignant.AutStage.LimiterConsultEleves &&
              FProfil.AutInternet.AutStage.LimiterConsultEleves))) {
            // The row still holds the value from before the edit, as rows are refreshed only at
            // the end. Unticking the pupil limit while consultation is limited finds it ticked, so
            // v is false and consultation is freed in each possible genre. Unticking the class
            // limit with consultation free gives v true, and that write sets the pupil limit in
            // turn.
            const uint32_t n = NumeroDeDroit(PDA_LimiterConsultStageEleves);
            const TypeAffichageProfDroitsAutorisation &l = *Get(n);
            const bool v = !l.FTabValeur[GPDA_Global].EstCoche();
            for (const auto g : GenresDansLOrdre)
                if (ContientGenre(l.FGPDAs_Possible, g))
                    EcrireValeur(n, g, TypeValeurDroitProf::Booleen(v), false, true, AChange);
        }
    }
    // This tick acts on the configuration service and not only on the profile, so cascades and the
    // synchronisation do not trigger it.
    if (utilisateur && AValeur && ADroit == PDA_GestionGAEVAutoriseUniquement)
        DonnerService<IServiceParametresConfiguration>(FBase)->ModifierGestionGAEVDansDorvane(true);
}

// Writes one right in one genre with its consequences, in a fixed order: parents, the right
// itself, interlocks, children. Only the working copy changes; the caller saves and refreshes.
// AChange gathers the genres touched, and false means that nothing was written because the row or
// genre does not accept the value.
bool TAffichageProfDroitsAutorisation::EcrireValeur(uint32_t ANumero,
                                                    TypeGenreProfDroitAutorisation AGenre,
                                                    const TypeValeurDroitProf &AValeur,
                                                    bool ADirect, bool AAutresGenres,
                                                    TypeGenresProfDroitAutorisation &AChange) {
    const TypeAffichageProfDroitsAutorisation *ligne = Get(ANumero);
    if (!ligne || ligne->EstUneCategorie() || AGenre >= GPDA_Global) return false;
    const TArbreDroitsProfesseur::TDroit &droit = *Arbre().Droit(ligne->FIdGuiDroit);
    const TypeGenresProfDroitAutorisation possibles = GenresPossibles(droit);
    if (!ContientGenre(possibles, AGenre)) return false;
    const uint32_t numeroPere = ligne->FNumeroArticlePere;
    const bool nombre = ligne->EstUnNombre();
    const TypeIdGuiProfDroitAutorisation id = ligne->FIdGuiDroit;
    // Upward: a ticked child or a number needs its parent.
    const TypeAffichageProfDroitsAutorisation *pere = Get(numeroPere);
    // A number calls for its parent whatever its value, even 0, whereas a check box does so only
    // when ticked. The climb continues by recursion and stops at a parent already ticked or at the
    // category.
    if (pere && !pere->EstUneCategorie() && pere->EstUneCoche() && (AValeur.EstCoche() || nombre)) {
        const TArbreDroitsProfesseur::TDroit &droitPere = *Arbre().Droit(pere->FIdGuiDroit);
        const TypeGenresProfDroitAutorisation genresPere = GenresPossibles(droitPere);
        auto monter = [&](TypeGenreProfDroitAutorisation g) {
            if (ContientGenre(genresPere, g) &&
                !TArbreDroitsProfesseur::Lire(droitPere, g, FProfil, FTav).EstCoche())
                EcrireValeur(numeroPere, g, TypeValeurDroitProf::Booleen(true), false, false,
                             AChange);
        };
        monter(AGenre);
        // For a global edit, the parent is also ticked in genres the child does not have. A child
        // existing only in Dorvane, under a parent in Dorvane and Internet, ticks the parent in
        // both, so the parent's global value does not become empty.
        if (AAutresGenres)
            for (const auto g : GenresDansLOrdre)
                if (ContientGenre(genresPere, g) && !ContientGenre(possibles, g)) monter(g);
    }
    EcrireDansProfil(droit, AGenre, AValeur, ADirect, AChange);
    if (!nombre) AppliquerVerrouillages(id, AGenre, AValeur.EstCoche(), ADirect, AChange);
    // Active only while the whole call sheet category is being ticked. As soon as a display is on
    // in this genre, rights 75 to 80 are ticked directly, without cascades.
    if (FGlobalFeuilleAppel && (AGenre == GPDA_Dorvane || AGenre == GPDA_Internet) &&
        AppelAffiche(*BlocDI(FProfil, AGenre)))
        for (int d = 75; d <= 80; ++d)
            EcrireDroit(TypeIdGuiProfDroitAutorisation(d), AGenre, true, false, AChange);
    // Downward: an unticked check box unticks its check-box children.
    if (!nombre && !AValeur.EstCoche()) {
        TypeAffichageProfDroitsAutorisation cle{};
        cle.FNumeroArticlePere = ANumero;
        for (uint32_t n : FIndexPere->NumerosDeCle(&cle)) {
            const TypeAffichageProfDroitsAutorisation *fils = Get(n);
            if (fils && fils->EstUneCoche())
                EcrireValeur(n, AGenre, TypeValeurDroitProf::Booleen(false), false, false, AChange);
        }
    }
    return true;
}

// Reads the stored profile again and replaces only the blocks of the genres given, so the other
// blocks keep what is stored now and not what was loaded earlier. The Tav rights come from FTav,
// since FProfil.AutTav does not follow the edits.
void TAffichageProfDroitsAutorisation::Enregistrer(TypeGenresProfDroitAutorisation AGenres) {
    if (!AGenres || !FNumeroProfil) return;
    TypeAutorisationProfesseur stocke;
    if (!FBase.XiAutorisationProfesseur->Lire(FNumeroProfil, stocke)) return;
    if (ContientGenre(AGenres, GPDA_Dorvane)) stocke.AutModeEnseignant = FProfil.AutModeEnseignant;
    if (ContientGenre(AGenres, GPDA_Velmar)) stocke.AutVelmar = FProfil.AutVelmar;
    if (ContientGenre(AGenres, GPDA_Internet)) stocke.AutInternet = FProfil.AutInternet;
    if (ContientGenre(AGenres, GPDA_Tav)) stocke.AutTav = FTav.EnOctets();
    DonnerService<IServiceAutorisationProfesseur>(FBase)->ModifierSurModele(FNumeroProfil, stocke);
}

namespace {

// Puts the working copy back when a save is refused.
class TCopieProfil {
public:
    // Holds references to the working copy and duplicates of its content, so it must be built
    // before the first write. Restoring is an explicit call: leaving the scope normally keeps the
    // edit.
    TCopieProfil(TypeAutorisationProfesseur &AProfil, TBlocDroitsTav &ATav)
        : FProfil(AProfil), FTav(ATav), FSauveProfil(AProfil), FSauveTav(ATav) {}
    void Restaurer() {
        FProfil = FSauveProfil;
        FTav = FSauveTav;
    }

private:
    TypeAutorisationProfesseur &FProfil;
    TBlocDroitsTav &FTav;
    TypeAutorisationProfesseur FSauveProfil;
    TBlocDroitsTav FSauveTav;
};

} // namespace

bool TAffichageProfDroitsAutorisation::BasculerCoche(uint32_t ANumeroProfil, int32_t APosition,
                                                     TypeGenreProfDroitAutorisation AGenre) {
    // A position makes sense only for the profile now loaded, so a call made for another number is
    // refused before the position is used.
    if (!ANumeroProfil || ANumeroProfil != FNumeroProfil) return false;
    const uint32_t numero = NumeroALaPosition(APosition);
    if (!numero) return false;
    const TypeAffichageProfDroitsAutorisation ligne = *Get(numero);
    TCopieProfil copie(FProfil, FTav);
    TypeGenresProfDroitAutorisation change = 0;
    bool ecrit = false;
    try {
        if (AGenre != GPDA_Global) {
            if (ligne.EstUneCategorie() || !ligne.EstUneCoche()) return false;
            ecrit = EcrireValeur(numero, AGenre,
                                 TypeValeurDroitProf::Booleen(!ligne.FTabValeur[AGenre].EstCoche()),
                                 true, false, change);
            Enregistrer(change | GenreEnBit(AGenre));
        } else if (!ligne.EstUneCategorie()) {
            if (!ligne.EstUneCoche()) return false;
            const bool v = !ligne.FTabValeur[GPDA_Global].EstCoche();
            // The call stands to the left of the || so that it runs for every genre; with the
            // result first, a success in Dorvane would skip the writes in the other genres.
            for (const auto g : GenresDansLOrdre)
                if (ContientGenre(ligne.FGPDAs_Possible, g))
                    ecrit = EcrireValeur(numero, g, TypeValeurDroitProf::Booleen(v), true, true,
                                         change) ||
                            ecrit;
            Enregistrer(change);
        } else {
            const bool v = !ligne.FTabValeur[GPDA_Global].EstCoche();
            const bool deployee = EstDeployee(ligne.FIdGuiCategorie);
            FGlobalFeuilleAppel = v && ligne.FIdGuiCategorie == GPDC_FeuillesDAppel;
            TypeAffichageProfDroitsAutorisation cle{};
            cle.FIdGuiCategorie = ligne.FIdGuiCategorie;
            for (uint32_t n : FIndexCategorie->NumerosDeCle(&cle, 1)) {
                const TypeAffichageProfDroitsAutorisation l = *Get(n);
                if (!l.EstUneCoche()) continue;
                // An open category changes only the rows in view. A folded one has no visible
                // rights, so the rows that would show once it is opened are taken instead.
                if (deployee ? !l.FVisible
                             : (l.FForceInvisible || !(l.FGPDAs_Possible & FGenresActifs)))
                    continue;
                if (FFiltreActif && !FFiltre->Contains(n)) continue;
                // Ticking a category grants its ordinary rights and unticks the restrictive ones,
                // which would narrow them; unticking it clears both kinds.
                const bool valeur = v && !EstDroitRestrictif(l.FIdGuiDroit);
                const TArbreDroitsProfesseur::TDroit &droit = *Arbre().Droit(l.FIdGuiDroit);
                for (const auto g : GenresDansLOrdre) {
                    // The possible genres are worked out again for each write, because ticking a
                    // call sheet display earlier in this loop makes the rights that depend on it
                    // possible.
                    if (!ContientGenre(GenresPossibles(droit), g)) continue;
                    // Read from the working copy, since an earlier write may already have reached
                    // this right by a cascade. Equal values are skipped, so their interlocks do
                    // not run again.
                    if (TArbreDroitsProfesseur::Lire(droit, g, FProfil, FTav).EstCoche() == valeur)
                        continue;
                    ecrit = EcrireValeur(n, g, TypeValeurDroitProf::Booleen(valeur), true, true,
                                         change) ||
                            ecrit;
                }
            }
            FGlobalFeuilleAppel = false;
            Enregistrer(change);
        }
    } catch (...) {
        // The flag must not outlive the edit, or the next single tick would fill the call sheet
        // rights. After it the copy is restored and the rows are read again, so the display
        // matches the values before the edit.
        FGlobalFeuilleAppel = false;
        copie.Restaurer();
        Rafraichir();
        throw;
    }
    Rafraichir();
    return ecrit && change;
}

bool TAffichageProfDroitsAutorisation::ModifierNombre(uint32_t ANumeroProfil, int32_t APosition,
                                                      TypeGenreProfDroitAutorisation AGenre,
                                                      int32_t AValeur) {
    if (!ANumeroProfil || ANumeroProfil != FNumeroProfil) return false;
    const uint32_t numero = NumeroALaPosition(APosition);
    if (!numero) return false;
    const TypeAffichageProfDroitsAutorisation ligne = *Get(numero);
    if (!ligne.EstUnNombre()) return false;
    // The document size is entered in thousands: 5 is stored as 5000, and BornesNombre divides by
    // 1000 on the way back. Other numbers are stored as entered.
    const int32_t stocke =
        ligne.FIdGuiDroit == PDA_PreciserTailleMaxDocJoint ? AValeur * 1000 : AValeur;
    TCopieProfil copie(FProfil, FTav);
    TypeGenresProfDroitAutorisation change = 0;
    bool ecrit = false;
    try {
        for (const auto g : GenresDansLOrdre)
            if (AGenre == GPDA_Global ? ContientGenre(ligne.FGPDAs_Possible, g) : g == AGenre)
                ecrit = EcrireValeur(numero, g, TypeValeurDroitProf::Entier(stocke), true,
                                     AGenre == GPDA_Global, change) ||
                        ecrit;
        Enregistrer(AGenre == GPDA_Global ? change : change | GenreEnBit(AGenre));
    } catch (...) {
        copie.Restaurer();
        Rafraichir();
        throw;
    }
    Rafraichir();
    return ecrit;
}

bool TAffichageProfDroitsAutorisation::BornesNombre(uint32_t ANumeroProfil, int32_t APosition,
                                                    TypeGenreProfDroitAutorisation AGenre,
                                                    int32_t &AMin, int32_t &AMax,
                                                    int32_t &AValeur) const {
    // The three results are cleared first, so a refused call leaves zeros and not the caller's old
    // values.
    AMin = AMax = AValeur = 0;
    if (!ANumeroProfil || ANumeroProfil != FNumeroProfil) return false;
    const uint32_t numero = NumeroALaPosition(APosition);
    if (!numero || AGenre > GPDA_Global) return false;
    const TypeAffichageProfDroitsAutorisation &l = *Get(numero);
    AValeur = l.FTabValeur[AGenre].Valeur;
    switch (l.FIdGuiDroit) {
    case PDA_NbCycleAvt:
    case PDA_NbCycleApres:
    case PDA_NbCycleAvantVoir:
    case PDA_NbCycleApresVoir:
    case PDA_NbCycleApresSaisie:
    case PDA_NbCycleApresSaisieM: AMax = 62; return true;
    case PDA_NbJoursAvant: AMax = 10; return true;
    case PDA_PreciserTailleMaxDocJoint:
        AMin = 1;
        AMax = 10;
        // The division drops the remainder: a stored 5400 is offered as 5.
        AValeur /= 1000;
        return true;
    default: AValeur = 0; return false;
    }
}

// Measures every row, hidden ones included, so the width does not change when categories open or
// fold. A label 100 wide at level 2 with an indentation of 16 counts for 132; an empty table gives
// 0.
int32_t TAffichageProfDroitsAutorisation::LargeurColonne(
    const std::function<int32_t(const QString &)> &ALargeurTexte, int32_t AIndentation) const {
    int32_t r = 0;
    for (auto it = GetEnumerator(); it.MoveNext();)
        r = std::max(r, ALargeurTexte(it.FArticle->Contenu.FLibelle) +
                            it.FArticle->Contenu.FNiveau * AIndentation);
    return r;
}

// --- the synchronisation between products ---

TAffichageProfDroitsAutorisationSynchroProduits::TAffichageProfDroitsAutorisationSynchroProduits(
    TBaseViVur &ABase)
    : TAffichageProfDroitsAutorisation(ABase, false, 3, ToutesCategoriesGuiProfDroit) {}

TypeGenresProfDroitAutorisation
TAffichageProfDroitsAutorisationSynchroProduits::GenresActifsDuProfil(
    const TypeAutorisationProfesseur &) const {
    // All genres count as active whatever the profile says, so rights of a product that is
    // switched off are aligned too. A profile that cannot be read still has none, since
    // ChargerProfil does not ask in that case.
    return GenresDVIT;
}

void TAffichageProfDroitsAutorisationSynchroProduits::SynchroniserProduits(TBaseViVur &ABase,
                                                                           uint32_t ANumeroProfil) {
    TAffichageProfDroitsAutorisationSynchroProduits table(ABase);
    // Loading must come first: it fills the working copy and the global values by which
    // Synchroniser recognises the rights that differ.
    table.ChargerProfil(ANumeroProfil);
    table.Synchroniser();
}

void TAffichageProfDroitsAutorisationSynchroProduits::Synchroniser() {
    if (!GenresActifs()) return;
    const TPtr<IInformationApplication> info =
        ObtenirInformationApplication(*Base().XiAutorisationProfesseur);
    const TypeGenreProfDroitAutorisation source =
        info && info->Produit() == PKV_TAV ? GPDA_Tav : GPDA_Dorvane;
    // The rights that differ are listed before anything is written. EcrireValeur leaves the rows
    // alone, so every source value below is the loaded one, even if a cascade has already changed
    // that right in the working copy.
    std::vector<uint32_t> aSynchroniser;
    for (auto it = GetEnumerator(); it.MoveNext();) {
        const TypeAffichageProfDroitsAutorisation &l = it.FArticle->Contenu;
        if (!l.EstUneCategorie() && l.FTabValeur[GPDA_Global].EstNull() && l.FGPDAs_Possible)
            aSynchroniser.push_back(it.FArticle->Entete.Numero);
    }
    FEcritureUtilisateur = false;
    TypeGenresProfDroitAutorisation change = 0;
    for (uint32_t n : aSynchroniser) {
        const TypeAffichageProfDroitsAutorisation l = *Get(n);
        TypeValeurDroitProf valeur;
        // The running product's genre prevails: Tav in that product, Dorvane elsewhere. A right
        // without it takes the first of Dorvane, Internet and Tav that it has; Velmar is never a
        // source.
        if (ContientGenre(l.FGPDAs_Possible, source)) {
            valeur = l.FTabValeur[source];
        } else if (const auto g = std::find_if(
                       std::begin(GenresDansLOrdre), std::end(GenresDansLOrdre),
                       [&](TypeGenreProfDroitAutorisation G) {
                           return G != GPDA_Velmar && ContientGenre(l.FGPDAs_Possible, G);
                       });
                   g != std::end(GenresDansLOrdre)) {
            valeur = l.FTabValeur[*g];
        } else {
            valeur = TypeValeurDroitProf::Booleen(EstDroitRestrictif(l.FIdGuiDroit));
        }
        // Whole megabytes, as an edit of the cell would store them.
        if (l.FIdGuiDroit == PDA_PreciserTailleMaxDocJoint)
            valeur.Valeur = valeur.Valeur / 1000 * 1000;
        for (const auto g : GenresDansLOrdre)
            if (ContientGenre(l.FGPDAs_Possible, g)) EcrireValeur(n, g, valeur, true, true, change);
    }
    // The user rules apply again from here. Enregistrer does nothing when no genre was touched, so
    // a profile already aligned is not stored again.
    FEcritureUtilisateur = true;
    Enregistrer(change);
}
