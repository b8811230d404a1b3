/*
 * Keeps the weight of a course for a class, worked out from the class's subject relations, so that
 * repeated requests need no new search. GetPoids fills a hash table keyed by course and class
 * while the cache is open, and a second index lists the classes stored for each course. Between
 * OuvrirCachePoidsCours and FermerCachePoidsCours, table notifications drop the entries a change
 * may affect. FGeneration rises when entries are dropped, and the object made for a transaction
 * compares it at rollback to decide whether to empty the cache.
 */
#include "calc/noyau/CachePoidsCours.h"

#include "calc/contrats/ConstructionRelationsClasseMatiere.h"
#include "core/conteneurs/ListeCardinal.h"
#include "data/publication/OperationXi.h"
#include "data/publication/PublisherBaseXi.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <algorithm>
#include <bit>

namespace {

// Empties the cache at the rollback of a level during which weights were dropped: the
// rollback may give back what the change replaced.
class TInfosRollbackPoidsCours : public TInfosTransactionSupplementaire {
public:
    TInfosRollbackPoidsCours(TCachePoidsCours &ACache, const uint64_t &AGeneration)
        : FCache(ACache), FGeneration(AGeneration), FDebut(AGeneration) {}
    void Rollback(TypeCasSimuRollback) override {
        if (FGeneration != FDebut) FCache.InvaliderCache();
    }

private:
    TCachePoidsCours &FCache;
    // A reference to the live counter, while FDebut is a copy taken at construction; they differ
    // once something has been dropped since.
    const uint64_t &FGeneration;
    uint64_t FDebut;
};

} // namespace

size_t TCachePoidsCours::TTablePoids::Rang(uint64_t ACle) const {
    // The top bits of the product depend on every bit of the key, course and class alike.
    return size_t((ACle * 0x9E3779B97F4A7C15ull) >> FDecalage);
}

bool TCachePoidsCours::TTablePoids::Trouver(uint64_t ACle, TEntree &AEntree) const {
    // A table without entries may have no cells at all, and the mask would then be meaningless.
    if (FNombre == 0) return false;
    const size_t masque = FCases.size() - 1;
    // Ends because Affecter keeps at least half the cells empty; the mask takes the search from
    // the last cell back to the first.
    for (size_t i = Rang(ACle);; i = (i + 1) & masque) {
        const TCase &c = FCases[i];
        if (!c.Occupee) return false;
        if (c.Cle == ACle) {
            AEntree = {c.Poids, c.Relation};
            return true;
        }
    }
}

void TCachePoidsCours::TTablePoids::Agrandir() {
    std::vector<TCase> anciennes(FCases.empty() ? 64 : FCases.size() * 2);
    anciennes.swap(FCases);
    // The size must stay a power of two for the masks and this shift. With 64 cells, 2 to the 6th,
    // the shift is 58 and Rang keeps six bits, giving 0 to 63.
    FDecalage = 64 - std::countr_zero(FCases.size());
    const size_t masque = FCases.size() - 1;
    for (const TCase &c : anciennes) {
        if (!c.Occupee) continue;
        size_t i = Rang(c.Cle);
        while (FCases[i].Occupee) i = (i + 1) & masque;
        FCases[i] = c;
    }
}

void TCachePoidsCours::TTablePoids::Affecter(uint64_t ACle, TEntree AEntree) {
    // Grows before more than half the cells are taken: with 64 cells the 32nd entry fits, and the
    // 33rd gives 66 and doubles the table to 128.
    if ((FNombre + 1) * 2 > FCases.size()) Agrandir();
    const size_t masque = FCases.size() - 1;
    size_t i = Rang(ACle);
    while (FCases[i].Occupee && FCases[i].Cle != ACle) i = (i + 1) & masque;
    if (!FCases[i].Occupee) ++FNombre;
    FCases[i] = {ACle, AEntree.Poids, AEntree.Relation, true};
}

bool TCachePoidsCours::TTablePoids::Effacer(uint64_t ACle) {
    if (FNombre == 0) return false;
    const size_t masque = FCases.size() - 1;
    size_t i = Rang(ACle);
    while (FCases[i].Cle != ACle || !FCases[i].Occupee) {
        if (!FCases[i].Occupee) return false;
        i = (i + 1) & masque;
    }
    // Backward shift: a later entry of the run moves into the hole when its own slot is not
    // between the hole and it, so that every search still meets it before an empty slot.
    for (size_t j = (i + 1) & masque; FCases[j].Occupee; j = (j + 1) & masque) {
        const size_t k = Rang(FCases[j].Cle);
        // With the hole at 5 and an entry at 7, a home slot of 4 gives 3 >= 2 and the entry moves;
        // a home slot of 6 gives 1 >= 2, which is false, and it stays. The mask keeps the
        // distances right across the table's end.
        if (((j - k) & masque) >= ((j - i) & masque)) {
            FCases[i] = FCases[j];
            i = j;
        }
    }
    FCases[i] = TCase{};
    --FNombre;
    return true;
}

template <class P> bool TCachePoidsCours::TTablePoids::EffacerSi(P APredicat) {
    // The survivors are copied out and put back, because erasing in place would shift cells under
    // the scan.
    std::vector<TCase> gardees;
    for (const TCase &c : FCases)
        if (c.Occupee && !APredicat(c.Cle)) gardees.push_back(c);
    if (gardees.size() == FNombre) return false;
    Vider();
    for (const TCase &c : gardees) Affecter(c.Cle, {c.Poids, c.Relation});
    return true;
}

void TCachePoidsCours::TTablePoids::Vider() {
    // Leaves no cells, so the next Affecter starts again from 64 and sets the shift anew.
    FCases.clear();
    FNombre = 0;
}

TCachePoidsCours::TCachePoidsCours(TBaseViVur &ABase) : TObjetInterfacable(false), FBase(ABase) {}

TCachePoidsCours *TCachePoidsCours::Creer(TBaseViVur &ABase) {
    auto *c = new TCachePoidsCours(ABase);
    c->AfterConstruction();
    ABase.EnregistrerObjet(ClassType(), c, true);
    return c;
}

TCachePoidsCours &TCachePoidsCours::DeBase(TBaseViVur &ABase) {
    if (auto *c = ABase.Get<TCachePoidsCours>(true)) return *c;
    return *Creer(ABase);
}

void TCachePoidsCours::Destroy() {
    // The base's publisher holds a callback to this object, so it must be withdrawn before the
    // object goes.
    FermerCachePoidsCours();
    TObjetInterfacable::Destroy();
}

void TCachePoidsCours::Abonner(bool AAbonner) {
    const auto rappel = TypeCallbackNotificationXi::De<&TCachePoidsCours::SurChangement>(this);
    // These are the five tables SurChangement tells apart; one added here needs its own branch
    // there.
    const TCustomXi *tables[] = {FBase.XiCours, FBase.XiRelationCoursRessource,
                                 FBase.XiRelationClasseMatiere, FBase.XiPartieDeClasse,
                                 FBase.XiRelationGroupeComposante};
    for (const TCustomXi *t : tables) {
        if (AAbonner)
            FBase.Publisher().AbonnerTable(rappel, *t);
        else
            FBase.Publisher().DesabonnerTable(rappel, *t);
    }
    if (AAbonner) {
        const auto fournisseur =
            [this](ITransactionBase &) -> std::unique_ptr<TInfosTransactionSupplementaire> {
            return std::make_unique<TInfosRollbackPoidsCours>(*this, FGeneration);
        };
        // The place is obtained once and reused. Closing puts an empty provider there, so the
        // index stays valid for the next opening.
        if (FPlaceInfos < 0)
            FPlaceInfos = FBase.AjouterFournisseurInfosTransaction(fournisseur);
        else
            FBase.RemplacerFournisseurInfosTransaction(FPlaceInfos, fournisseur);
    } else if (FPlaceInfos >= 0) {
        FBase.RemplacerFournisseurInfosTransaction(FPlaceInfos, {});
    }
}

void TCachePoidsCours::OuvrirCachePoidsCours() {
    // Closing first makes a second opening start empty and avoids a double subscription.
    FermerCachePoidsCours();
    FOuvert = true;
    Abonner(true);
}

void TCachePoidsCours::FermerCachePoidsCours() {
    if (!FOuvert) return;
    Abonner(false);
    FOuvert = false;
    FPoids.Vider();
    FClassesParCours.clear();
}

TCardinalDynArray TCachePoidsCours::Matieres(uint32_t ACours, TypeGenreRessource AGenre,
                                             uint32_t ANumero, bool AAvecMatiereCours) const {
    TypeListeCardinal liste;
    FBase.RequetesCoursDeRessource->MatieresDeRessourceDansCours(
        TypeDateEffet(), ACours, AGenre, ANumero, true, DomainePlein, liste);
    if (AAvecMatiereCours) liste.Append(FBase.XiCours->GetExistant(ACours).NumeroMatiere);
    const uint32_t nonDesignee = FBase.XiMatiere->NumeroMatiereNonDesignee();
    TCardinalDynArray r;
    for (int32_t i = 0; i < liste.Count(); ++i) {
        const uint32_t m = liste.GetVal(i);
        if (m != 0 && m != nonDesignee && !r.contains(m)) r.append(m);
    }
    return r;
}

int32_t TCachePoidsCours::GetPoids(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                   bool AAvecCache) {
    uint32_t classe = 0;
    if (AGenre == TypeGenreRessource::Classe)
        classe = ANumero;
    else if (AGenre == TypeGenreRessource::PartieDivision)
        classe = FBase.XiPartieDeClasse->GetNumeroClasse(ANumero);
    else
        return 0;
    if (FOuvert) {
        TEntree e;
        // Without the cache the course's own subject counts: "no relation" may not hold then.
        if (FPoids.Trouver(Cle(ACours, classe), e) && (e.Relation || AAvecCache)) return e.Poids;
    }
    bool trouve = false;
    int32_t poids = 0;
    for (uint32_t m : Matieres(ACours, AGenre, ANumero, !AAvecCache)) {
        int32_t p;
        if (!FBase.XiRelationClasseMatiere->PoidsDeMatiere(classe, m, p)) continue;
        // The highest weight wins: relations of 2 and 3 give 3. The first one is taken as it is,
        // so a lone weight of 0 stays 0; the 1 below serves only when no relation was found.
        poids = trouve ? std::max(poids, p) : p;
        trouve = true;
    }
    if (!trouve) poids = 1;
    // A result that counted the course's own subject is not stored, since it would answer cached
    // requests wrongly.
    if (AAvecCache && FOuvert) {
        FPoids.Affecter(Cle(ACours, classe), {poids, trouve});
        // A class can be listed twice after InvaliderClasse, which leaves this index alone;
        // Effacer just answers false for a key already gone.
        FClassesParCours[ACours].push_back(classe);
    }
    return poids;
}

int32_t TCachePoidsCours::NombrePoidsCaches() const {
    int32_t n = 0;
    FPoids.PourChaque([&n](uint64_t, const TEntree &AEntree) { n += AEntree.Relation; });
    return n;
}

void TCachePoidsCours::InvaliderCache() {
    if (FPoids.EstVide()) return;
    FPoids.Vider();
    FClassesParCours.clear();
    ++FGeneration;
}

void TCachePoidsCours::InvaliderClasse(uint32_t AClasse) {
    if (FPoids.EstVide()) return;
    // The low 32 bits of the key are the class. No index leads from a class to its courses, so the
    // whole table is scanned.
    if (FPoids.EffacerSi([AClasse](uint64_t ACle) { return uint32_t(ACle) == AClasse; }))
        ++FGeneration;
}

void TCachePoidsCours::OublierCours(uint32_t ACours) {
    const auto it = FClassesParCours.find(ACours);
    if (it == FClassesParCours.end()) return;
    for (uint32_t classe : it->second) FPoids.Effacer(Cle(ACours, classe));
    FClassesParCours.erase(it);
    ++FGeneration;
}

void TCachePoidsCours::InvaliderCoursEtRelations(uint32_t ACours) {
    TPtr<IConstructionRelationsClasseMatiere> construction;
    FBase.TryGetExtension(construction);
    QList<uint32_t> classes;
    for (uint32_t rel :
         FBase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, DomainePlein)) {
        const TypeRelationCoursRessource *r = FBase.XiRelationCoursRessource->Get(rel);
        if (!r) continue;
        const uint32_t classe = r->GenreRessource == TypeGenreRessource::Classe ? r->NumeroRessource
                                : r->GenreRessource == TypeGenreRessource::PartieDivision
                                    ? FBase.XiPartieDeClasse->GetNumeroClasse(r->NumeroRessource)
                                    : 0;
        if (classe && !classes.contains(classe)) classes.append(classe);
    }
    for (uint32_t classe : classes) {
        // Missing relations are built before the weight is dropped, so the next GetPoids can find
        // them. Without the extension only the dropping is done.
        if (construction) {
            TCardinalDynArray manquantes;
            for (uint32_t m : Matieres(ACours, TypeGenreRessource::Classe, classe, false))
                if (!FBase.XiRelationClasseMatiere->NumeroRelation(classe, m)) manquantes.append(m);
            if (!manquantes.isEmpty()) construction->Construire(classe, manquantes);
        }
        if (FPoids.Effacer(Cle(ACours, classe))) ++FGeneration;
    }
    // Also reaches weights stored for classes the course no longer has, which the loop above
    // cannot see.
    OublierCours(ACours);
    const TypeCours *c = FBase.XiCours->Get(ACours);
    // Children get the same treatment; the recursion goes deeper only for a child that is itself
    // marked as a parent.
    if (c && c->Parente == CoursPere)
        for (uint32_t fils : FBase.XiCours->CoursFilsDe(ACours)) InvaliderCoursEtRelations(fils);
}

void TCachePoidsCours::InvaliderCours(const TCardinalDynArray &ACours) {
    for (uint32_t k : ACours) InvaliderCoursEtRelations(k);
}

void TCachePoidsCours::SurChangement(const TypeOperationXi &ANotification) {
    if (FPoids.EstVide() || !ArticlesLisibles(ANotification.Operation)) return;
    const TCustomXi *table = ANotification.Table;
    for (uint32_t n : ANotification.Numeros) {
        if (table == FBase.XiRelationClasseMatiere) {
            // The row in the table and the one in the notification can name different classes, so
            // both are dropped; either may be missing.
            if (const auto *r = FBase.XiRelationClasseMatiere->Get(n))
                InvaliderClasse(r->NumeroClasse);
            if (const auto *r = ANotification.ArticleDe<TypeRelationClasseMatiere>(n))
                InvaliderClasse(r->NumeroClasse);
        } else if (table == FBase.XiRelationCoursRessource) {
            for (const TypeRelationCoursRessource *r :
                 {FBase.XiRelationCoursRessource->Get(n),
                  ANotification.ArticleDe<TypeRelationCoursRessource>(n)}) {
                if (!r) continue;
                OublierCours(r->NumeroCours);
                if (const TypeCours *c = FBase.XiCours->Get(r->NumeroCours))
                    if (c->Parente == CoursFils) OublierCours(c->NumeroCoursPere);
            }
        } else if (table == FBase.XiCours) {
            // A move changes no weight: only a subject or a parentage does.
            const TypeCours *avant = FBase.XiCours->Get(n);
            const TypeCours *apres = ANotification.ArticleDe<TypeCours>(n);
            // Both rows are needed to tell that nothing relevant changed; when one is missing, the
            // course is forgotten.
            if (avant && apres && avant->NumeroMatiere == apres->NumeroMatiere &&
                avant->Parente == apres->Parente &&
                avant->NumeroCoursPere == apres->NumeroCoursPere)
                continue;
            OublierCours(n);
            if (avant && avant->Parente == CoursFils) OublierCours(avant->NumeroCoursPere);
        } else if (table == FBase.XiPartieDeClasse || table == FBase.XiRelationGroupeComposante) {
            // The class parts and groups decide which relations reach a class.
            InvaliderCache();
            // The cache is now empty, so the remaining numbers have nothing left to drop.
            return;
        }
    }
}
