/*
 * Collects what stands against putting an item at a place of the grid, as elements that join a
 * symptom, an optional resource and a set of weeks, each with a chain of blocking items. Kinships
 * describe the related items behind such elements, and a diagnostic turns them into elements while
 * keeping the union of their symptoms up to date, so that the verdict needs no walk. Separate
 * per-place lists keep references or weeks for each cell of the grid. Chain nodes come from pools
 * held by the diagnostic or the per-place object, so a pointer to one must not outlive its owner
 * or, for a diagnostic, a call to Clear.
 */
#include "calc/analyse/DiagnosticPlace.h"

#include <QStringList>

namespace {
// By ordinal; empty for the symptoms the calculation does not name.
const char16_t *const KNomsSymptomes[KNombreSymptomes] = {
    u"DiagAucun",
    u"DiagVoeuCours",
    u"DiagVoeuRessource",
    u"DiagRepartitionQuinzaine",
    u"DiagMaximumHoraireRessourceJourneeAB",
    u"DiagMaximumHoraireRessourceMatinAB",
    u"DiagMaximumHoraireRessourceSoirAB",
    u"DiagMaximumHoraireRessourceMatinOuSoirAB",
    u"DiagMaximumHoraireRessourceJourneeQ",
    u"DiagMaximumHoraireRessourceMatinQ",
    u"DiagMaximumHoraireRessourceSoirQ",
    u"DiagMaximumHoraireRessourceMatinOuSoirQ",
    u"DiagPlageHoraireGarantie",
    u"DiagDemiJourneeTravaillee",
    u"DiagSuccessionMatiere",
    u"DiagMatieresIncompatiblesJournee",
    u"DiagMatieresIncompatiblesMatin",
    u"DiagMatieresIncompatiblesSoir",
    u"DiagMatieresIncompatiblesMatinOuSoir",
    u"DiagMatieresIncompatiblesDeuxJours",
    u"DiagRecreation",
    u"DiagMaximumHoraireMatiereJourneeAB",
    u"DiagMaximumHoraireMatiereMatinAB",
    u"DiagMaximumHoraireMatiereSoirAB",
    u"DiagMaximumHoraireMatiereMatinOuSoirAB",
    u"DiagMaximumHoraireMatiereJourneeQ",
    u"DiagMaximumHoraireMatiereMatinQ",
    u"DiagMaximumHoraireMatiereSoirQ",
    u"DiagMaximumHoraireMatiereMatinOuSoirQ",
    u"DiagIndisponibiliteSoupleClasse",
    u"DiagIndisponibiliteSoupleProf",
    u"DiagIndisponibiliteSoupleSalle",
    u"DiagIndisponibiliteSoupleCours",
    u"DiagPoidsPedagogiquesJournee",
    u"DiagPoidsPedagogiquesMatin",
    u"DiagPoidsPedagogiquesSoir",
    u"DiagPoidsPedagogiquesMatinOuSoir",
    u"DiagSitesIncompatiblesHeureTransition",
    u"DiagSitesIncompatiblesDureeTrajet",
    u"DiagSitesIncompatiblesNbTransitionsJour",
    u"DiagDemiPensionPasDeService",
    u"DiagDemiPensionMaximaDepasses",
    u"DiagIndisponibiliteCours",
    u"DiagChoixSemaineCours",
    u"DiagIndisponibiliteDureRessource",
    u"DiagPicOccupation",
    u"DiagOccupeCoursPrioritaire",
    u"DiagOccupe",
    u"DiagOrdreHebdo",
    u"DiagOccupeVerrouilleDure",
    u"DiagProblemeSurSalle",
    u"DiagPeriodeCloturee",
    u"DiagIndisponibiliteEtablissement",
    u"DiagHorsGrille",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"DiagJourFerie",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"DiagConseilOccupe",
    u"DiagConseilOccupeVerrouille",
    u"DiagConseilOccupeObligatoire_Evaluee",
    u"DiagConseilOccupeObligatoire_Cousine",
    u"DiagConseilIndisponible",
    u"DiagConseilCoursGenant",
    u"DiagConseilCoursGenantPrioritaire",
    u"DiagConseilObligatoireCoursGenantPrioritaire",
    u"DiagConseilNbMaxDepasse",
    u"DiagConseilSitesIncompatiblesDureeTrajet",
    u"DiagConseilNbJoursMaxDepasse",
};
} // namespace

// The names come out in ordinal order, and a symptom without a name is shown by its number, so
// that it is not lost from the text. A set holding ordinals 1 and 54 gives "[DiagVoeuCours, 54]";
// an empty set gives "[]".
QString StrSymptomes(const TypeSymptomes &ASymptomes) {
    QStringList noms;
    for (int32_t s = 0; s < KNombreSymptomes; ++s) {
        if (!ASymptomes.Contient(TypeSymptome(s))) continue;
        const QString nom = QString::fromUtf16(KNomsSymptomes[s]);
        noms << (nom.isEmpty() ? QString::number(s) : nom);
    }
    return u'[' + noms.join(QStringLiteral(", ")) + u']';
}

// --- TypeElementDiagnostic ---

void TypeElementDiagnostic::InitPourRessource(TypeSymptome ASymptome, TRessourceEvaluee *ARessource,
                                              TypeDomaine ADomaine) {
    *this = TypeElementDiagnostic();
    // The assignment just before resets the whole element, so a reused one loses its cousin
    // resource and its chain of blockers. The nodes of that chain are not freed here, as they
    // belong to the diagnostic that allocated them.
    Ressource = ARessource;
    Symptome = ASymptome;
    Domaine = ADomaine;
}

void TypeElementDiagnostic::InitPourCours(TypeSymptome ASymptome, TypeDomaine ADomaine) {
    // An element about the course itself is recognised by its null resource.
    InitPourRessource(ASymptome, nullptr, ADomaine);
}

TypeElementDiagnostic TypeElementDiagnostic::CreatePourRessource(TypeSymptome ASymptome,
                                                                 TRessourceEvaluee *ARessource,
                                                                 TypeDomaine ADomaine) {
    TypeElementDiagnostic r;
    r.InitPourRessource(ASymptome, ARessource, ADomaine);
    return r;
}

TypeElementDiagnostic TypeElementDiagnostic::CreatePourCours(TypeSymptome ASymptome,
                                                             TypeDomaine ADomaine) {
    return CreatePourRessource(ASymptome, nullptr, ADomaine);
}

// Copies the chain into a list, most recent blocker first, since additions are made at the head. A
// stored number of 0 means the evaluated item itself, which does not know its number at that
// point; the caller supplies it as AMonNumero.
TypeNumerosEtDomainesCycle TypeElementDiagnostic::GetGenants(uint32_t AMonNumero) const {
    TypeNumerosEtDomainesCycle r;
    for (const TInfoGenant *g = InfoGenants; g; g = g->InfoSuivante)
        r.append({g->NumeroCousin ? g->NumeroCousin : AMonNumero, g->Domaine, g->Contribution});
    return r;
}

// --- TCousinage and TRessourceEvaluee ---

TypeDomaine TCousinage::GetDomaineCousinage(int32_t AJour) const {
    // An empty per-day table means that the weeks are the same for each day. Once the table has
    // entries it alone decides: with 5 entries, day 4 reads the last one, while day 5 or -1 gives
    // an empty domain and not the all-days one.
    if (DomaineCousinageParJour.empty()) return DomaineCousinageTousJours;
    return AJour >= 0 && size_t(AJour) < DomaineCousinageParJour.size()
               ? DomaineCousinageParJour[size_t(AJour)]
               : TypeDomaine();
}

// Files a kinship under one dependence and tells whether it was kept. The resource stores the bare
// pointer and never deletes it, so the kinship must stay alive until ClearCousinages or the end of
// the resource's use.
bool TRessourceEvaluee::DeclarerCousinage(TCousinage *ACousinage,
                                          TypeDependanceCousinage ADependance) {
    if (!ACousinage || !FDependencesCousinage.Contient(ADependance)) return false;
    // A kinship with no same-day weeks and no per-day table has nothing to contribute to a
    // dependence tied to the domain, so it is refused. The two out-of-domain dependences accept it
    // all the same.
    if (ADependance != cHorsDomaine && ADependance != cHorsDomaineSelf &&
        ACousinage->DomaineCousinageMemeJour.EstVide() &&
        ACousinage->DomaineCousinageParJour.empty())
        return false;
    FCousinages[ADependance].push_back(ACousinage);
    return true;
}

void TRessourceEvaluee::ClearCousinages() {
    // Only the lists are emptied; the kinships they point to are left to their owner.
    for (std::vector<TCousinage *> &l : FCousinages) l.clear();
}

// --- TDiagnosticPlace ---

TDiagnosticPlace::TDiagnosticPlace(TypeDomaine ADomaineInitial, bool AAvecRessourcesCousines)
    : FAllocateurGenants(sizeof(TInfoGenant), 10), FDomaineInitial(ADomaineInitial),
      FDomaineDiag(ADomaineInitial), FAvecRessourcesCousines(AAvecRessourcesCousines) {}

TDiagnosticPlace::~TDiagnosticPlace() {
    // FGenants lists each node allocated, whichever element it hangs from, so the nodes go back to
    // the pool without following the chains.
    for (TInfoGenant *g : FGenants) FAllocateurGenants.Liberer(g);
}

// Makes the diagnostic ready for another place, with the weeks it was built with. All pointers and
// element indices obtained before are void afterwards.
void TDiagnosticPlace::Clear() {
    FDomaineDiag = FDomaineInitial;
    FSymptomes.Vider();
    FElements.clear();
    for (TInfoGenant *g : FGenants) FAllocateurGenants.Liberer(g);
    // Without this the destructor or the next Clear would return the same nodes to the pool a
    // second time.
    FGenants.clear();
    FEvaluation = nullptr;
}

// Wishes do not forbid a place: the three symptoms listed are taken out, and the place is possible
// if nothing is left. {DiagVoeuCours} gives true, {DiagVoeuCours, DiagOccupe} gives false. With no
// symptoms at all the answer is true.
bool TDiagnosticPlace::PlacePossible() const {
    TypeSymptomes autres = FSymptomes;
    for (TypeSymptome s :
         {TypeSymptome::DiagAucun, TypeSymptome::DiagVoeuCours, TypeSymptome::DiagVoeuRessource})
        autres = autres - TypeSymptomes{s};
    return autres.EstVide();
}

// Returns the index of the new element, which AjouterGenant takes. An index stays valid as the
// list grows, whereas a reference into FElements may not.
int32_t TDiagnosticPlace::Ajouter(const TypeElementDiagnostic &AElement) {
    // Grown by ten, as the evaluations add a few elements per place.
    if (FElements.size() == FElements.capacity()) FElements.reserve(FElements.size() + 10);
    FElements.push_back(AElement);
    // The copy starts with no blockers. Keeping the source's chain would make two elements share
    // nodes, possibly nodes that belong to another diagnostic.
    FElements.back().InfoGenants = nullptr;
    FElements.back().NombreGenants = 0;
    // PlacePossible looks at this set alone, so adding to FElements without updating it would
    // leave the verdict wrong.
    FSymptomes.Inclure(AElement.Symptome);
    return int32_t(FElements.size()) - 1;
}

void TDiagnosticPlace::AjouterGenant(int32_t AIndice, uint32_t ANumeroCousin, TypeDomaine ADomaine,
                                     int32_t AContribution) {
    // A bad index or an empty set of weeks is ignored silently, so each node in a chain concerns
    // at least one week.
    if (AIndice < 0 || size_t(AIndice) >= FElements.size() || ADomaine.EstVide()) return;
    auto *g = ::new (FAllocateurGenants.Allouer()) TInfoGenant;
    // The node is recorded here as well as in the element's chain, because this list is what Clear
    // and the destructor release.
    FGenants.push_back(g);
    TypeElementDiagnostic &e = FElements[size_t(AIndice)];
    g->Domaine = ADomaine;
    g->NumeroCousin = ANumeroCousin;
    g->Contribution = AContribution;
    // Inserting at the head avoids walking the chain; the node must point to the old head before
    // it becomes the new one.
    g->InfoSuivante = e.InfoGenants;
    e.InfoGenants = g;
    ++e.NombreGenants;
}

int32_t TDiagnosticPlace::AjouterCousinageSurDomaine(TypeSymptome ASymptome,
                                                     const TCousinage &ACousinage,
                                                     TypeDomaine ADomaine) {
    TypeElementDiagnostic e = TypeElementDiagnostic::CreatePourRessource(
        ASymptome, ACousinage.RessourceEvaluee, ADomaine);
    // The cousin resource is filled in only on request; otherwise the field keeps the default of a
    // new element.
    if (FAvecRessourcesCousines) e.RessourceCousine = ACousinage.RessourceCousine;
    // An element is added even when ADomaine is empty. Its symptom then counts in the verdict, but
    // AjouterGenant leaves it without a blocker.
    const int32_t i = Ajouter(e);
    // The kinship's own number: 0 stands for the evaluated item.
    AjouterGenant(i, ACousinage.NumeroCousin(0), ADomaine, 1);
    return i;
}

int32_t TDiagnosticPlace::AjouterCousinageMemeJour(TypeSymptome ASymptome,
                                                   const TCousinage &ACousinage) {
    return AjouterCousinageSurDomaine(ASymptome, ACousinage, ACousinage.DomaineCousinageMemeJour);
}

void TDiagnosticPlace::SetSymptomeHorsGrille(TypeDomaine ADomaine) {
    // The weeks are cut down to those being diagnosed, so being off the grid on other weeks adds
    // nothing. With {1, 2} given and {2, 3} diagnosed, the element covers {2}.
    const TypeDomaine d = ADomaine * FDomaineDiag;
    if (!d.EstVide())
        Ajouter(TypeElementDiagnostic::CreatePourCours(TypeSymptome::DiagHorsGrille, d));
}

TypeSymptomes TDiagnosticPlace::TousSymptomes(uint32_t ACycle) const {
    TypeSymptomes r;
    // Cycles above 63 are outside the range accepted here and give an empty set.
    if (ACycle > 63) return r;
    for (const TypeElementDiagnostic &e : FElements)
        if (e.Domaine.Contient(ACycle)) r.Inclure(e.Symptome);
    return r;
}

// Unites the weeks of the matching elements, whatever their resource. Two elements on {1} and {1,
// 3} give {1, 3}; symptoms that were not met give an empty domain.
TypeDomaine TDiagnosticPlace::DomaineDesSymptomes(const TypeSymptomes &ASymptomes) const {
    TypeDomaine r;
    for (const TypeElementDiagnostic &e : FElements)
        if (ASymptomes.Contient(e.Symptome)) r.AjouterDomaine(e.Domaine);
    return r;
}

// --- TDomaineParSymptomeEtRessource ---

void TDomaineParSymptomeEtRessource::AddEltDiag(const TypeElementDiagnostic &AElement) {
    (*this)[{AElement.Ressource, AElement.Symptome}].AjouterDomaine(AElement.Domaine);
}

void TDomaineParSymptomeEtRessource::CoupleToEltDiag(const value_type &AEntree,
                                                     TypeElementDiagnostic &AElement) {
    // The key holds the resource first and the symptom second, the reverse of the order of these
    // arguments. The rebuilt element has no cousin resource and no blockers, as the map does not
    // keep them.
    AElement.InitPourRessource(AEntree.first.second, AEntree.first.first, AEntree.second);
}

// --- council forms ---

void TRessourceEvalueeConseil::Initialiser(const TRessourceConseil &ARessource,
                                           bool AEstObligatoire) {
    FGenreEx = ARessource.GenreEx();
    FNumero = ARessource.Numero();
    FEstObligatoire = AEstObligatoire;
}

bool TRessourceEvalueeConseil::CouvertePar(const TRessourceCousine *ACousine) const {
    // The cast gives null for a null pointer or for a cousin that is not a council resource, and
    // both count as not covered. Number and genre must both match, as numbers are compared only
    // within a genre.
    const auto *c = dynamic_cast<const TRessourceConseil *>(ACousine);
    return c && c->GenreEx() == FGenreEx && c->Numero() == FNumero;
}

void TCousinageConseil::Initialiser(TBaseViVur *ABase, TRessourceEvaluee *ARessourceEvaluee,
                                    TRessourceCousine *ARessourceCousine, uint32_t ANumeroCousin,
                                    int32_t ADureeCousin, const TypeCoordGrille &ACoordCousin,
                                    TypeDomaine ADomaine, bool AEstCousineObligatoire,
                                    bool AEstCoursGenant) {
    // Sets each field again, so one object can serve for several cousins in turn.
    FBase = ABase;
    RessourceEvaluee = ARessourceEvaluee;
    RessourceCousine = ARessourceCousine;
    FNumeroCousin = ANumeroCousin;
    DureeCousin = ADureeCousin;
    CoordCousin = ACoordCousin;
    DomaineCousinageTousJours = ADomaine;
    DomaineCousinageMemeJour = ADomaine;
    // With the per-day table empty, GetDomaineCousinage answers ADomaine for each day. Entries
    // left from an earlier use would take precedence over it.
    DomaineCousinageParJour.clear();
    EstCousineObligatoire = AEstCousineObligatoire;
    EstCoursGenant = AEstCoursGenant;
}

// --- per-place lists ---

TInfosParPlace::TInfosParPlace(const TypeGrille &AGrille)
    : FGrille(AGrille), FAllocateur(sizeof(TInfoPlace), 20),
      FInfosLookup(size_t(std::max(0, AGrille.NbCases()))) {}

TInfoPlace *TInfosParPlace::GetInfo(const TypeCoordGrille &ACoord) const {
    // A negative index marks coordinates outside the grid; the methods here all test for it before
    // they touch the table.
    const int32_t i = FGrille._Lineariser(ACoord);
    return i < 0 ? nullptr : FInfosLookup[size_t(i)].Tete;
}

int32_t TInfosParPlace::NombreInfos(const TypeCoordGrille &ACoord) const {
    const int32_t i = FGrille._Lineariser(ACoord);
    return i < 0 ? 0 : FInfosLookup[size_t(i)].Nombre;
}

TInfoPlace *TInfosParPlace::NouvelleInfo(uint32_t AReference, const TCousinage *ACousinage,
                                         TypeDomaine ADomaine) {
    auto *n = ::new (FAllocateur.Allouer()) TInfoPlace;
    n->Reference = AReference;
    n->Cousinage = ACousinage;
    n->Domaine = ADomaine;
    return n;
}

// Adds at the head without looking for duplicates, so the same reference added twice gives two
// nodes and counts for two. Coordinates outside the grid are ignored.
void TInfosParPlace::AjouterReferenceSurDomaine(const TypeCoordGrille &ACoord, uint32_t AReference,
                                                const TCousinage *ACousinage,
                                                TypeDomaine ADomaine) {
    const int32_t i = FGrille._Lineariser(ACoord);
    if (i < 0) return;
    TEntree &e = FInfosLookup[size_t(i)];
    TInfoPlace *n = NouvelleInfo(AReference, ACousinage, ADomaine);
    n->FInfoSuivante = e.Tete;
    e.Tete = n;
    ++e.Nombre;
}

// Keeps one node per identifier, in ascending order, and returns all the weeks now held for this
// one at the place. Outside the grid nothing is stored and the given weeks come back unchanged.
TypeDomaine TDomaineParIdParPlace::AjouterDomaine(const TypeCoordGrille &ACoord,
                                                  uint32_t AIdentifiant, TypeDomaine ADomaine) {
    const int32_t i = FGrille._Lineariser(ACoord);
    if (i < 0) return ADomaine;
    TEntree &e = FInfosLookup[size_t(i)];
    // The walk holds the address of the link and not the node, so inserting at the head, in the
    // middle or at the end is the same operation. With identifiers 3 and 8 present, 5 stops on the
    // link leading to 8 and goes in between; 8 finds its node and only widens its weeks.
    TInfoPlace **lien = &e.Tete;
    while (*lien && (*lien)->Reference < AIdentifiant) lien = &(*lien)->FInfoSuivante;
    if (*lien && (*lien)->Reference == AIdentifiant) {
        (*lien)->Domaine.AjouterDomaine(ADomaine);
        return (*lien)->Domaine;
    }
    TInfoPlace *n = NouvelleInfo(AIdentifiant, nullptr, ADomaine);
    n->FInfoSuivante = *lien;
    *lien = n;
    ++e.Nombre;
    return ADomaine;
}

TypeDomaine TDomaineParIdParPlace::GetDomaine(const TypeCoordGrille &ACoord,
                                              uint32_t AIdentifiant) const {
    // The ascending order lets the search stop at the first larger identifier: looking for 5 among
    // 3 and 8 ends at 8. An identifier that is absent, or a place outside the grid, gives an empty
    // domain.
    for (const TInfoPlace *n = GetInfo(ACoord); n && n->Reference <= AIdentifiant;
         n = n->FInfoSuivante)
        if (n->Reference == AIdentifiant) return n->Domaine;
    return TypeDomaine();
}

// The result follows the order of the list, so identifiers come out ascending, each with a
// contribution fixed at 1.
TypeNumerosEtDomainesCycle
TDomaineParIdParPlace::GetNumerosEtDomaines(const TypeCoordGrille &ACoord) const {
    TypeNumerosEtDomainesCycle r;
    for (const TInfoPlace *n = GetInfo(ACoord); n; n = n->FInfoSuivante)
        r.append({n->Reference, n->Domaine, 1});
    return r;
}
