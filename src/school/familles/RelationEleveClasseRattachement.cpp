/*
 * Keeps the periods during which a pupil is attached to a class, and refuses a write that would
 * make two periods of one pupil overlap. A guard object hooked on the table checks creations and
 * modifications through ChevaucheUnAutre, which compares the new row with the pupil's other rows.
 * Searches rely on the index by pupil and entry date, whose order makes the last row of a pupil
 * the latest one.
 */
#include "school/familles/RelationEleveClasseRattachement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRattachement = TypeRelationEleveClasseRattachement;

TXiRelationEleveClasseRattachement_Base::TXiRelationEleveClasseRattachement_Base(
    TXiClasse &AClasses, TXiEleve &AEleves)
    : TXiClientServeur(u"TXiRelationEleveClasseRattachement"_s), FClasses(AClasses),
      FEleves(AEleves) {
    // The order by entry date within a pupil matters as much as uniqueness: ClasseALaDate and
    // DerniereClasse depend on it.
    FIndexEleveDateEntree = CreerIndex(true, {u"NumeroEleve"_s, u"DateEntree"_s});
    FIndexEleveClasse = CreerIndex(false, {u"NumeroEleve"_s, u"NumeroClasse"_s});
    FIndexClasseEleve = CreerIndex(false, {u"NumeroClasse"_s, u"NumeroEleve"_s});
    Referencements().ProposerIndex(*FIndexEleveDateEntree);
    Referencements().ProposerIndex(*FIndexClasseEleve);
}

void TXiRelationEleveClasseRattachement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
}

// Refuses, for every write of the table (those of a stored reader included), an attachment
// that overlaps another of its pupil.
class TXiRelationEleveClasseRattachement::TGardePeriodes : public TAccrocheXi {
public:
    explicit TGardePeriodes(const TXiRelationEleveClasseRattachement &ATable) : FTable(ATable) {}

private:
    bool AccepterCreation(uint32_t ANumero, const void *ARecord) override {
        // Accepting means that no other row of the pupil overlaps the new one.
        return !FTable.ChevaucheUnAutre(ANumero, *static_cast<const TypeRattachement *>(ARecord));
    }
    void Creation(uint32_t, const void *) override {}
    bool AccepterModification(uint32_t ANumero, const void *, const void *ANouveau) override {
        // Tests the new content only. ANumero lets the check skip the stored state of the same
        // row.
        return !FTable.ChevaucheUnAutre(ANumero, *static_cast<const TypeRattachement *>(ANouveau));
    }
    void AvantModification(uint32_t, const void *, const void *) override {}
    void ApresModification(uint32_t, const void *) override {}
    void Suppression(uint32_t, const void *) override {}
    void Vidage() override {}

    const TXiRelationEleveClasseRattachement &FTable;
};

TXiRelationEleveClasseRattachement::TXiRelationEleveClasseRattachement(TXiClasse &AClasses,
                                                                       TXiEleve &AEleves)
    : TXiRelationEleveClasseRattachement_Base(AClasses, AEleves),
      FGarde(std::make_unique<TGardePeriodes>(*this)) {
    // The guard holds a reference to this table and is hooked on once the base, with its indexes,
    // is complete.
    AjouterAccroche(FGarde.get());
}

TXiRelationEleveClasseRattachement::~TXiRelationEleveClasseRattachement() {
    // Must be done here: FGarde is destroyed right after this body, while the base class still
    // lives and would keep a dangling hook.
    RetirerAccroche(FGarde.get());
}

int32_t TXiRelationEleveClasseRattachement::ComparerPeriodes(const TypeRattachement &A,
                                                             const TypeRattachement &B) {
    if (A.NumeroEleve != B.NumeroEleve) return A.NumeroEleve < B.NumeroEleve ? -1 : 1;
    // Bounds count as inside. Periods 1 to 10 and 10 to 20 give 0, since 20 >= 1 and 10 >= 10;
    // with 11 to 20 the second test fails and the entry dates decide, giving -1.
    if (B.DateSortie >= A.DateEntree && A.DateSortie >= B.DateEntree) return 0;
    // Reached when an exit date precedes its entry, as with exit 0: two rows entering on day 100
    // with exit 0 fail the test above but still clash.
    if (A.DateEntree == B.DateEntree) return 0;
    return A.DateEntree < B.DateEntree ? -1 : 1;
}

bool TXiRelationEleveClasseRattachement::ChevaucheUnAutre(uint32_t ANumero,
                                                          const TypeRattachement &ARecord) const {
    // Without the test on ANumero, a row being modified would clash with its own stored version
    // and could hardly ever be changed.
    for (const uint32_t n : RelationsDEleve(ARecord.NumeroEleve))
        if (n != ANumero && ComparerPeriodes(*Get(n), ARecord) == 0) return true;
    return false;
}

TCardinalDynArray TXiRelationEleveClasseRattachement::RelationsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveDateEntree, &TypeRattachement::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiRelationEleveClasseRattachement::RelationsDeClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasseEleve, &TypeRattachement::NumeroClasse, AClasse, 1);
}

TCardinalDynArray
TXiRelationEleveClasseRattachement::RelationsDEleveEtClasse(uint32_t AEleve,
                                                            uint32_t AClasse) const {
    // The index used holds the pupil and the class, so the dates of the key can stay at zero.
    TypeRattachement cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroClasse = AClasse;
    return FIndexEleveClasse->NumerosDeCle(&cle);
}

TypeEnsembleCardinal TXiRelationEleveClasseRattachement::ElevesDeClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    // A pupil who left the class and came back has two rows but enters the set once.
    for (const uint32_t n : RelationsDeClasse(AClasse)) r.Add(Get(n)->NumeroEleve);
    return r;
}

uint32_t TXiRelationEleveClasseRattachement::ClasseALaDate(uint32_t AEleve, TDateTime ADate) const {
    for (const uint32_t n : RelationsDEleve(AEleve)) {
        const TypeRattachement &r = *Get(n);
        // Both bounds are included. A row with entry 100 and exit 0 matches no date, as none is
        // both at least 100 and at most 0.
        if (r.DateEntree <= ADate && ADate <= r.DateSortie) return r.NumeroClasse;
    }
    return 0;
}

uint32_t TXiRelationEleveClasseRattachement::DerniereClasse(uint32_t AEleve) const {
    const TCardinalDynArray relations = RelationsDEleve(AEleve);
    // Rows come sorted by entry date, so the last is the latest entry. The empty case must be
    // tested first, because last() needs an element.
    return relations.isEmpty() ? 0 : Get(relations.last())->NumeroClasse;
}

bool TXiRelationEleveClasseRattachement::EleveARattachement(uint32_t AEleve) const {
    return NumeroDeChamp(*FIndexEleveDateEntree, &TypeRattachement::NumeroEleve, AEleve, 1) != 0;
}
