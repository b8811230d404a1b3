/*
 * Keeps, for each start place, a linked list of the courses in the way, and hands out filtered
 * selections of it. AjouterGenant keeps a list sorted and merges repeats; TGenants only points
 * into the list, and its nodes are tested as TEnumerateurGenants or GetUnique walks them. A
 * selection must therefore not be used once Vider has recycled the nodes.
 */
#include "calc/noyau/CoursGenants.h"

#include <new>

TGenants TGenants::CreateDomaine(const TGenant *ATete, TypeDomaine ADomaine,
                                 bool ASeulementDirects) {
    TGenants g;
    g.FNoeud = ATete;
    // FCycle stays 0, which makes Correspond test this domain.
    g.FCycles = ADomaine;
    g.FSeulementDirects = ASeulementDirects;
    return g;
}

// Cycle 0 passes the range test below but then means filtering on FCycles, which is empty here, so
// it selects nothing either.
TGenants TGenants::CreateCycle(const TGenant *ATete, int32_t ACycle, bool ASeulementDirects) {
    TGenants g;
    g.FNoeud = ATete;
    g.FCycle = ACycle;
    g.FSeulementDirects = ASeulementDirects;
    // A cycle no domain can hold matches nothing, rather than falling back on FCycles.
    if (ACycle < 0 || ACycle > 63) g.FCycle = 64;
    return g;
}

// Number 0 gives an empty selection, since a zero FSolo stands for no solo course.
TGenants TGenants::CreateSolo(uint32_t ANumeroCours) {
    TGenants g;
    g.FSolo = ANumeroCours;
    g.FSeulementDirects = true;
    return g;
}

// ANoeud itself is tested first, so a caller moving on passes the node after it.
const TGenant *TGenants::Suivant(const TGenant *ANoeud) const {
    while (ANoeud && !Correspond(*ANoeud)) ANoeud = ANoeud->FGenantSuivant;
    return ANoeud;
}

TEnumerateurGenants TGenants::GetEnumerator() const { return TEnumerateurGenants(*this); }

uint32_t TGenants::GetUnique() {
    if (FSolo != 0) return FSolo;
    const TGenant *premier = Suivant(FNoeud);
    // When courses 4 and 9 match the result is 0; when 9 alone matches it is 9. Only a course
    // found is remembered, and FSolo then takes precedence over the list.
    if (!premier || Suivant(premier->FGenantSuivant)) return 0;
    FSolo = premier->NumeroGenant;
    return FSolo;
}

// Works on its own copy of the selection, so the walk leaves the caller's untouched. FNoeud is
// moved to the first match here because MoveNext reports it without testing it.
TEnumerateurGenants::TEnumerateurGenants(const TGenants &ASelection) : FSelection(ASelection) {
    if (FSelection.FSolo == 0) FSelection.FNoeud = FSelection.Suivant(FSelection.FNoeud);
}

bool TEnumerateurGenants::MoveNext() {
    if (FSelection.FSolo != 0) {
        FCurrent = FSelection.FSolo;
        FSelection.FSolo = 0;
        // A solo selection has no list; one built by GetUnique does, already reported.
        FSelection.FNoeud = nullptr;
        return true;
    }
    if (!FSelection.FNoeud) return false;
    FCurrent = FSelection.FNoeud->NumeroGenant;
    FSelection.FNoeud = FSelection.Suivant(FSelection.FNoeud->FGenantSuivant);
    return true;
}

TGenantsParPlace::TGenantsParPlace(int32_t ANbPlaces)
    : FAllocateur(sizeof(TGenant), 20), FGenantsParPlace(size_t(ANbPlaces > 0 ? ANbPlaces : 0)) {}

TGenantsParPlace::~TGenantsParPlace() = default;

void TGenantsParPlace::Vider() {
    // Goes through FNoeuds because nodes detached by CopierALaPlace are no longer in a list.
    for (TGenant *n : FNoeuds) FAllocateur.Liberer(n);
    FNoeuds.clear();
    std::fill(FGenantsParPlace.begin(), FGenantsParPlace.end(), nullptr);
}

TGenant *TGenantsParPlace::NouveauNoeud(uint32_t ANumero, TypeDomaine ADomaine,
                                        TypeDomaine ADirect) {
    // Building the node anew resets FGenantSuivant to nil even in a recycled block; CopierListe
    // relies on this to end its list.
    TGenant *n = ::new (FAllocateur.Allouer()) TGenant;
    n->NumeroGenant = ANumero;
    n->Domaine = ADomaine;
    n->DomaineOuDirect = ADirect;
    FNoeuds.push_back(n);
    return n;
}

void TGenantsParPlace::AjouterGenant(uint32_t ANumero, int32_t APlace, TypeDomaine ADomaine,
                                     bool ADirect) {
    if (APlace < 0 || APlace >= NombrePlaces()) return;
    // An indirect addition carries an empty direct domain, so merging it leaves the direct cycles
    // already there unchanged.
    const TypeDomaine direct = ADirect ? ADomaine : TypeDomaine();
    TGenant *&tete = FGenantsParPlace[size_t(APlace)];
    if (!tete || tete->NumeroGenant > ANumero) {
        TGenant *n = NouveauNoeud(ANumero, ADomaine, direct);
        n->FGenantSuivant = tete;
        tete = n;
        return;
    }
    // The head's number is at most ANumero from here on. With 3 and 8 in the list, adding 5 stops
    // at 3 and links a new node after it; adding 8 stops at 8 and merges the domains.
    TGenant *p = tete;
    while (p->FGenantSuivant && p->FGenantSuivant->NumeroGenant <= ANumero) p = p->FGenantSuivant;
    if (p->NumeroGenant == ANumero) {
        p->Domaine.AjouterDomaine(ADomaine);
        p->DomaineOuDirect.AjouterDomaine(direct);
        return;
    }
    TGenant *n = NouveauNoeud(ANumero, ADomaine, direct);
    n->FGenantSuivant = p->FGenantSuivant;
    p->FGenantSuivant = n;
}

void TGenantsParPlace::AjouterGenant(uint32_t ANumero, int32_t APlace, uint32_t ACycle,
                                     bool ADirect) {
    if (ACycle == 0 || ACycle > 63) return;
    TypeDomaine d;
    d.AjouterCycle(ACycle);
    AjouterGenant(ANumero, APlace, d, ADirect);
}

const TGenant *TGenantsParPlace::Tete(int32_t APlace) const {
    return APlace >= 0 && APlace < NombrePlaces() ? FGenantsParPlace[size_t(APlace)] : nullptr;
}

TypeEnsembleCardinal TGenantsParPlace::GetGenants(int32_t APlace, TypeDomaine ADomaine) const {
    TypeEnsembleCardinal r;
    for (const TGenant *n = Tete(APlace); n; n = n->FGenantSuivant)
        if (n->Concerne(ADomaine, false)) r.Add(n->NumeroGenant);
    return r;
}

TGenants TGenantsParPlace::GetGenantsDirects(int32_t APlace, TypeDomaine ADomaine) const {
    return TGenants::CreateDomaine(Tete(APlace), ADomaine, true);
}

TGenants TGenantsParPlace::GetTGenants(int32_t APlace, int32_t ACycle) const {
    return TGenants::CreateCycle(Tete(APlace), ACycle, false);
}

void TGenantsParPlace::CopierListe(const TGenant *ASource, TGenant *&ATete) {
    // Points at the link to fill next: the place's head first, then the FGenantSuivant of the last
    // node. Appending this way keeps the source's order, hence the sort.
    TGenant **fin = &ATete;
    *fin = nullptr;
    for (const TGenant *s = ASource; s; s = s->FGenantSuivant) {
        TGenant *n = NouveauNoeud(s->NumeroGenant, s->Domaine, TypeDomaine());
        *fin = n;
        fin = &n->FGenantSuivant;
    }
}

void TGenantsParPlace::Copier(const TGenantsParPlace &ASource) {
    // Vider would otherwise empty the source before it is read.
    if (&ASource == this) return;
    Vider();
    FGenantsParPlace.assign(ASource.FGenantsParPlace.size(), nullptr);
    for (size_t p = 0; p < FGenantsParPlace.size(); ++p)
        CopierListe(ASource.FGenantsParPlace[p], FGenantsParPlace[p]);
}

// A source with fewer places yields a nil head, which empties the place here.
void TGenantsParPlace::CopierALaPlace(const TGenantsParPlace &ASource, int32_t APlace) {
    if (&ASource == this || APlace < 0 || APlace >= NombrePlaces()) return;
    CopierListe(ASource.Tete(APlace), FGenantsParPlace[size_t(APlace)]);
}
