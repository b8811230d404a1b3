/*
 * Stores towns and finds them by national code, by department or by label, from strict lookups to
 * tolerant ones. Exact lookups fill a key record and ask an index; label lookups ignoring case and
 * accents go through a hash that listens to the table's changes, and the name searches then narrow
 * its result by department and code. Where a search demands a single town, ambiguity gives 0 just
 * as absence does. The similarity tests at the end compare two towns with the fuzzy text
 * comparison instead of the indexes.
 */
#include "school/lieux/Ville.h"

#include "data/tables/references/Referencement.h"
#include "school/lieux/TexteRecherche.h"
#include "school/tables/TableEcole.h"

#include "core/socle/CleTriLocale.h"
#include "core/socle/Locale.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::StringLiterals;

TXiVille_Base::TXiVille_Base(TXiDepartement &ADepartements)
    : TXiClientServeur(u"TXiVille"_s), FDepartements(ADepartements) {
    // The only unique index here: two towns may share a label as long as department or code
    // differs.
    FIndexVille = CreerIndex(true, {u"Libelle"_s, u"NumeroDepartement"_s, u"CodeCommuneInsee"_s});
    FIndexCodeInsee = CreerIndex(false, {u"CodeCommuneInsee"_s});
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s, u"NumeroDepartement"_s});
    FIndexDepartement = CreerIndex(false, {u"NumeroDepartement"_s});
    Referencements().ProposerIndex(*FIndexDepartement);
}

void TXiVille_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument lets a town keep department 0.
    DeclarerReferencement({u"NumeroDepartement"_s}, &FDepartements, true);
}

bool TXiVille::ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) {
    // Only a clash on the unique town index can be cured by a new label; for any other index the
    // record is left untouched and the refusal stands.
    if (AIndexRefusant != FIndexVille) return false;
    auto *r = static_cast<TypeVille *>(ARecord);
    // Rewrites the caller's record in place; department and code, the other two parts of the key,
    // keep their values.
    r->Libelle = TexteDedoublonne(r->Libelle);
    return true;
}

uint32_t TXiVille::NumeroDeVille(const QString &ALibelle, uint32_t ADepartement,
                                 const QString &ACodeInsee) const {
    // The values follow the field order of TypeVille, so reordering the structure means revising
    // each key built this way. Ident is 0 because the index doesn't use it.
    const TypeVille cle{0, ALibelle, ADepartement, ACodeInsee};
    return FIndexVille->NumeroDeCle(&cle);
}

TCardinalDynArray TXiVille::VillesDuDepartement(uint32_t ADepartement) const {
    const TypeVille cle{0, QString(), ADepartement, QString()};
    return FIndexDepartement->NumerosDeCle(&cle);
}

TCardinalDynArray TXiVille::VillesDeCodeInsee(const QString &ACodeInsee) const {
    // Unlike the two methods below, this one lets an empty code through to the index.
    const TypeVille cle{0, QString(), 0, ACodeInsee};
    return FIndexCodeInsee->NumerosDeCle(&cle);
}

uint32_t TXiVille::NumeroVilleUniqueDeCodeInsee(const QString &ACodeInsee) const {
    if (ACodeInsee.isEmpty()) return 0;
    const TypeVille cle{0, QString(), 0, ACodeInsee};
    // Counted first, since a code may be held by several towns: with two holders this gives 0,
    // where PremiereVilleDeCodeInsee gives one of them.
    return FIndexCodeInsee->NombreDeCle(&cle) == 1 ? FIndexCodeInsee->NumeroDeCle(&cle) : 0;
}

uint32_t TXiVille::PremiereVilleDeCodeInsee(const QString &ACodeInsee) const {
    if (ACodeInsee.isEmpty()) return 0;
    const TypeVille cle{0, QString(), 0, ACodeInsee};
    return FIndexCodeInsee->NumeroDeCle(&cle);
}

QString TXiVille::GetLibelle(uint32_t AVille) const {
    return ChampOu(Get(AVille), &TypeVille::Libelle);
}

QString TXiVille::GetCodeCommuneInsee(uint32_t AVille) const {
    return ChampOu(Get(AVille), &TypeVille::CodeCommuneInsee);
}

QString TXiVille::CodeDepartementDeVille(uint32_t AVille) const {
    const auto *r = Get(AVille);
    return r ? FDepartements.GetCode(r->NumeroDepartement) : QString();
}

// The towns by the sort key of their label ignoring case and accents. Imports look up one
// town among tens of thousands per row: a hash answers in about one key's cost where the
// case-blind index pays a collator comparison per step of its search. Built on first use, then
// kept in step with the table's changes; a change of comparison locale builds it again.
class TXiVille::TLibellesSansCasse : public TAccrocheXi {
public:
    explicit TLibellesSansCasse(const TXiVille &ATable) : FTable(ATable) {}

    TCardinalDynArray Villes(const QString &ALibelle) {
        // Sort keys are only comparable within one comparison locale, so a new generation makes
        // the whole hash stale, not just some entries.
        if (!FConstruit || FGeneration != GenerationLocaleComparaison()) Construire();
        TCardinalDynArray r;
        const auto it = FVilles.constFind(Cle(ALibelle));
        if (it == FVilles.cend()) return r;
        // The key is exact but for hyphens and apostrophes, which the comparison weighs.
        for (const uint32_t n : *it)
            if (const TypeVille *v = FTable.Get(n);
                v && ComparerTexteSansCasseNiAccents(v->Libelle, ALibelle) == 0)
                r.append(n);
        // Buckets are filled in label order, then in order of change, so the promised row-number
        // order has to be made here.
        std::sort(r.begin(), r.end());
        return r;
    }

private:
    using TNumeros = QVarLengthArray<uint32_t, 2>;

    // Building, updating and searching must all use this one key with the same options, or towns
    // would land in buckets that a search doesn't open.
    static QByteArray Cle(const QString &ALibelle) {
        return CleTriTexteLocale(ALibelle,
                                 OptionComparaisonSansCasse | OptionComparaisonSansAccents);
    }
    static const QString &Libelle(const void *ARecord) {
        return static_cast<const TypeVille *>(ARecord)->Libelle;
    }
    void Construire() {
        FVilles.clear();
        FGeneration = GenerationLocaleComparaison();
        // The numbers come from the table's own index, hence no null test on the row.
        for (const uint32_t n : FTable.VillesParLibelle())
            FVilles[Cle(FTable.Get(n)->Libelle)].append(n);
        FConstruit = true;
    }
    void Ajouter(uint32_t ANumero, const QString &ALibelle) {
        TNumeros &v = FVilles[Cle(ALibelle)];
        // A modification that leaves the label alone skips the removal but still comes here, so
        // the number may already be in its bucket.
        if (!v.contains(ANumero)) v.append(ANumero);
    }
    void Retirer(uint32_t ANumero, const QString &ALibelle) {
        const auto it = FVilles.find(Cle(ALibelle));
        // After a locale change the old key may no longer be found. That does no harm, as the next
        // search rebuilds everything.
        if (it == FVilles.end()) return;
        it->removeOne(ANumero);
        // An emptied bucket goes, so the hash doesn't keep labels that no town bears any more.
        if (it->isEmpty()) FVilles.erase(it);
    }

    // This hook only follows the table and vetoes nothing.
    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t ANumero, const void *ARecord) override {
        // Changes before the first build can be ignored, because Construire reads the whole table.
        if (FConstruit) Ajouter(ANumero, Libelle(ARecord));
    }
    bool AccepterModification(uint32_t, const void *, const void *) override { return true; }
    void AvantModification(uint32_t ANumero, const void *AAncien, const void *ANouveau) override {
        // The old label is at hand only before the change; ApresModification receives just the new
        // record.
        if (FConstruit && Libelle(AAncien) != Libelle(ANouveau)) Retirer(ANumero, Libelle(AAncien));
    }
    void ApresModification(uint32_t ANumero, const void *ARecord) override {
        if (FConstruit) Ajouter(ANumero, Libelle(ARecord));
    }
    void Suppression(uint32_t ANumero, const void *ARecord) override {
        if (FConstruit) Retirer(ANumero, Libelle(ARecord));
    }
    void Vidage() override {
        FVilles.clear();
        // The next search then builds again from the table's content at that time.
        FConstruit = false;
    }

    const TXiVille &FTable;
    QHash<QByteArray, TNumeros> FVilles;
    bool FConstruit = false;
    uint32_t FGeneration = 0;
};

TXiVille::TXiVille(TXiDepartement &ADepartements)
    : TXiVille_Base(ADepartements), FLibelles(std::make_unique<TLibellesSansCasse>(*this)) {
    AjouterAccroche(FLibelles.get());
}

// Unhooked before the member is destroyed, so the table can't call a listener that is gone.
TXiVille::~TXiVille() { RetirerAccroche(FLibelles.get()); }

TCardinalDynArray TXiVille::VillesDeLibelle(const QString &ALibelle) const {
    // Although the method is const, the first call, or one after a locale change, fills the hash.
    return FLibelles->Villes(ALibelle);
}

uint32_t TXiVille::NumeroVilleDeNom(const QString &ALibelle, const QString &ACodeInsee,
                                    uint32_t ADepartement) const {
    uint32_t candidat = 0;
    // A missing department or code on either side excludes nothing. Say towns 12 in department 3
    // and 40 in department 5 share the label: asking with 3 gives 12, asking with 0 leaves both
    // and gives 0.
    for (const uint32_t n : VillesDeLibelle(ALibelle)) {
        const auto &r = *Get(n);
        if (ADepartement && r.NumeroDepartement && ADepartement != r.NumeroDepartement) continue;
        if (!ACodeInsee.isEmpty() && !r.CodeCommuneInsee.isEmpty() &&
            ACodeInsee != r.CodeCommuneInsee)
            continue;
        if (candidat) return 0;
        candidat = n;
    }
    return candidat;
}

uint32_t TXiVille::NumeroVilleDeNomExact(const QString &ALibelle, const QString &ACodeInsee,
                                         uint32_t ADepartement) const {
    uint32_t exact = 0, proche = 0;
    int32_t proches = 0;
    for (const uint32_t n : VillesDeLibelle(ALibelle)) {
        const auto &r = *Get(n);
        // Strict here, unlike NumeroVilleDeNom: department 0 matches only a town without
        // department, and an empty code only an empty one.
        if (r.NumeroDepartement != ADepartement || r.CodeCommuneInsee != ACodeInsee) continue;
        if (r.Libelle == ALibelle) {
            if (exact) return 0;
            exact = n;
        } else {
            proche = n;
            ++proches;
        }
    }
    // Searching "Paris" when only "PARIS" exists gives that town; with "PARIS" and "paris" both
    // present, proches is 2 and the result 0.
    return exact ? exact : proches == 1 ? proche : 0;
}

bool TXiVille::VillesSimilaires(const TypeVille &A, const TypeVille &B) {
    return TextesSimilaires(A.Libelle, B.Libelle, 50) &&
           (A.CodeCommuneInsee.isEmpty() || B.CodeCommuneInsee.isEmpty() ||
            A.CodeCommuneInsee.left(2) == B.CodeCommuneInsee.left(2));
}

bool TXiVille::VillesEquivalentes(uint32_t A, uint32_t B) const {
    // Decided before any lookup, so equal numbers are equivalent even when no such town exists.
    if (A == B) return true;
    const auto *a = Get(A);
    const auto *b = Get(B);
    if (!a || !b || !VillesSimilaires(*a, *b)) return false;
    // A town without department can't contradict the other, so similarity alone settles it.
    if (!a->NumeroDepartement || !b->NumeroDepartement) return true;
    return FDepartements.DepartementsEquivalents(a->NumeroDepartement, b->NumeroDepartement);
}
