/*
 * Keeps the links between subjects and training levels and answers questions about them by
 * subject, MEF, discipline, weighting, mother or modality. The base constructor builds the
 * indexes, and the queries fill a key with the leading fields of one of them and get back link
 * numbers. Narrower questions start from such a list and read the rows: Filtrer keeps those that
 * pass a test, and the modality methods reduce them to one value or a set. The mother number ties
 * links of this same table together, and a top link carries its own number there, which several
 * methods rely on.
 */
#include "school/familles/RelationMatiereMEF.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationMatiereMEF;

namespace {
// Durations have no comparer of their own: the key orders them in the total order of doubles.
int32_t ComparerDurees(const void *A, const void *B) {
    int32_t r = 0;
    // The result comes back through the third argument. The casts hold only for TypeDuree fields,
    // so this comparer may be set on no other kind of field.
    TypeDuree::ComparerDureeExact(*static_cast<const TypeDuree *>(A),
                                  *static_cast<const TypeDuree *>(B), r);
    return r;
}
} // namespace

TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base(TParametresPrevisionnel &APrevisionnel,
                                                       TXiDiscipline &ADisciplines,
                                                       TXiMatiere &AMatieres, TXiMEF &AMEFs,
                                                       TXiPonderation &APonderations)
    : TXiClientServeur(u"TXiRelationMatiereMEF"_s), FPrevisionnel(APrevisionnel),
      FDisciplines(ADisciplines), FMatieres(AMatieres), FMEFs(AMEFs), FPonderations(APonderations) {
    // The comparers are set before the indexes are created, because FIndexMEFMatiereDurees sorts
    // on these three fields.
    for (const QString &champ : {u"DureeClasseEtablissement"_s, u"DureeDedoubleeEtablissement"_s,
                                 u"DureeReduiteEtablissement"_s})
        DefinirComparateurChamp(*this, champ, ComparerDurees);
    // No index here is unique: a MEF may have several links to one subject, even with the same
    // modality.
    const auto index = [this](const QStringList &AChamps) { return CreerIndex(false, AChamps); };
    FIndexMEFMatiereModaliteMere = index(
        {u"NumeroMEF"_s, u"NumeroMatiere"_s, u"ModaliteDElection"_s, u"NumeroRelationMere"_s});
    // Same fields as the index above with the subject first, so that a search on the subject alone
    // can use its leading field.
    FIndexMatiereMEFModaliteMere = index(
        {u"NumeroMatiere"_s, u"NumeroMEF"_s, u"ModaliteDElection"_s, u"NumeroRelationMere"_s});
    FIndexMEFMatiereModalite = index({u"NumeroMEF"_s, u"NumeroMatiere"_s, u"ModaliteDElection"_s});
    // RelationsDeMEF reads this index, so its field order is the order callers see: subject,
    // modality, weighting, then the three durations. Changing it reorders RelationsRacinesDeMEF
    // and RelationsDeMEFParEffectif too.
    FIndexMEFMatiereDurees =
        index({u"NumeroMEF"_s, u"NumeroMatiere"_s, u"ModaliteDElection"_s, u"NumeroPonderation"_s,
               u"DureeClasseEtablissement"_s, u"DureeDedoubleeEtablissement"_s,
               u"DureeReduiteEtablissement"_s});
    FIndexDiscipline = index({u"NumeroDiscipline"_s});
    FIndexPonderation = index({u"NumeroPonderation"_s});
    FIndexMere = index({u"NumeroRelationMere"_s});
    // The proposed indexes include one that starts with each field declared in
    // DeclarerReferencements: discipline, subject, MEF, weighting and mother.
    for (auto *i : {FIndexMEFMatiereModaliteMere, FIndexMatiereMEFModaliteMere, FIndexDiscipline,
                    FIndexPonderation, FIndexMere})
        Referencements().ProposerIndex(*i);
}

void TXiRelationMatiereMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument tells whether 0 is accepted: true for the discipline and the mother, false
    // for the required fields.
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroMEF"_s}, &FMEFs, false);
    DeclarerReferencement({u"NumeroPonderation"_s}, &FPonderations, false);
    // The mother is a row of this same table, and may be the row itself.
    DeclarerReferencement({u"NumeroRelationMere"_s}, this, true);
}

void TXiRelationMatiereMEF_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // When the subject table reports 0 as its empty subject, there is no such row to forbid and
    // nothing is declared.
    if (const uint32_t vide = FMatieres.NumeroMatiereVide())
        DeclarerValeurInterdite(u"NumeroMatiere"_s, vide);
}

void TXiRelationMatiereMEF::ValeursParDefautDe(TypeLien &ARecord) const {
    // Clearing comes first, since it would wipe the two defaults set below.
    ViderArticle(&ARecord);
    ARecord.NumeroPonderation = FPonderations.NumeroPonderationReservee();
    ARecord.EffectifParGroupe = FPrevisionnel.GetNombreElevesParGroupeParDefaut();
}

TCardinalDynArray TXiRelationMatiereMEF::RelationsDeDiscipline(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDiscipline, &TypeLien::NumeroDiscipline, ADiscipline);
}

TCardinalDynArray TXiRelationMatiereMEF::RelationsDeMatiere(uint32_t AMatiere) const {
    // The final 1 limits the comparison to the first key field, the subject. The links therefore
    // come out by MEF, then modality, then mother.
    return NumerosDeChamp(*FIndexMatiereMEFModaliteMere, &TypeLien::NumeroMatiere, AMatiere, 1);
}

TCardinalDynArray TXiRelationMatiereMEF::RelationsDeMEF(uint32_t AMEF) const {
    return NumerosDeChamp(*FIndexMEFMatiereDurees, &TypeLien::NumeroMEF, AMEF, 1);
}

TCardinalDynArray TXiRelationMatiereMEF::RelationsDePonderation(uint32_t APonderation) const {
    return NumerosDeChamp(*FIndexPonderation, &TypeLien::NumeroPonderation, APonderation);
}

TCardinalDynArray TXiRelationMatiereMEF::RelationsFillesDe(uint32_t AMere) const {
    TCardinalDynArray r = NumerosDeChamp(*FIndexMere, &TypeLien::NumeroRelationMere, AMere);
    // A top link is its own mother, so the index returns it among its daughters. If links 5, 8 and
    // 9 all have mother 5, the search gives 5, 8, 9 and the result is 8, 9.
    r.removeAll(AMere);
    return r;
}

TCardinalDynArray TXiRelationMatiereMEF::RelationsRacinesDeMEF(uint32_t AMEF) const {
    TCardinalDynArray r;
    // A link whose mother is 0 is not a root here: the mother must equal the link's own number.
    for (const uint32_t n : RelationsDeMEF(AMEF))
        if (Get(n)->NumeroRelationMere == n) r.append(n);
    return r;
}

TCardinalDynArray TXiRelationMatiereMEF::RelationsDeMEFEtMatiere(uint32_t AMEF,
                                                                 uint32_t AMatiere) const {
    TypeLien cle{};
    cle.NumeroMEF = AMEF;
    cle.NumeroMatiere = AMatiere;
    // The 2 compares MEF and subject and ignores the modality left at zero in the key, so links of
    // all modalities come back, deactivated ones included.
    return FIndexMEFMatiereModalite->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationMatiereMEF::RelationsDeMEFMatiereModalite(uint32_t AMEF, uint32_t AMatiere,
                                                     TypeModaliteDElection AModalite) const {
    TypeLien cle{};
    cle.NumeroMEF = AMEF;
    cle.NumeroMatiere = AMatiere;
    cle.ModaliteDElection = AModalite;
    // Without a field count the whole key is compared, so the modality must match as well.
    return FIndexMEFMatiereModalite->NumerosDeCle(&cle);
}

// Keeps the order of ARelations. AGarder is a plain function pointer, so the lambdas passed to it
// cannot capture anything; the value they compare with travels through AValeur. GetExistant raises
// for a missing row instead of returning null.
TCardinalDynArray TXiRelationMatiereMEF::Filtrer(const TCardinalDynArray &ARelations,
                                                 bool (*AGarder)(const TypeLien &, uint32_t),
                                                 uint32_t AValeur) const {
    TCardinalDynArray r;
    for (const uint32_t n : ARelations)
        if (AGarder(GetExistant(n), AValeur)) r.append(n);
    return r;
}

TCardinalDynArray TXiRelationMatiereMEF::RelationsDeMEFParEffectif(uint32_t AMEF,
                                                                   uint32_t AEffectif) const {
    // No index holds the head count, so each link of the MEF is read and compared.
    return Filtrer(
        RelationsDeMEF(AMEF), [](const TypeLien &A, uint32_t V) { return A.Effectif == V; },
        AEffectif);
}

TCardinalDynArray
TXiRelationMatiereMEF::RelationsDeMatiereParEffectifParGroupe(uint32_t AMatiere,
                                                              uint32_t AEffectif) const {
    return Filtrer(
        RelationsDeMatiere(AMatiere),
        [](const TypeLien &A, uint32_t V) { return A.EffectifParGroupe == V; }, AEffectif);
}

TCardinalDynArray
TXiRelationMatiereMEF::RelationsDeMatiereEtDiscipline(uint32_t AMatiere,
                                                      uint32_t ADiscipline) const {
    // The subject index narrows the search and the discipline is then checked row by row.
    return Filtrer(
        RelationsDeMatiere(AMatiere),
        [](const TypeLien &A, uint32_t V) { return A.NumeroDiscipline == V; }, ADiscipline);
}

TCardinalDynArray TXiRelationMatiereMEF::MEFsDeMatiere(uint32_t AMatiere) const {
    TCardinalDynArray r = RelationsDeMatiere(AMatiere);
    // Replaces each link number by its MEF in place, which is why a MEF linked twice to the
    // subject appears twice.
    for (uint32_t &n : r) n = Get(n)->NumeroMEF;
    return r;
}

void TXiRelationMatiereMEF::MatieresDeRelation(uint32_t ARelation, uint32_t &AMatiereMere,
                                               uint32_t &AMatiere) const {
    const TypeLien *lien = Get(ARelation);
    AMatiere = lien ? lien->NumeroMatiere : 0;
    // For a top link this reads the same row again and gives the same subject. For an option 8
    // under link 5, AMatiere is the subject of 8 and AMatiereMere that of 5.
    const TypeLien *mere = lien ? Get(lien->NumeroRelationMere) : nullptr;
    AMatiereMere = mere ? mere->NumeroMatiere : AMatiere;
}

TypeEnsembleCardinal TXiRelationMatiereMEF::MatieresDeMEF(uint32_t AMEF) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDeMEF(AMEF)) {
        uint32_t mere = 0, matiere = 0;
        MatieresDeRelation(n, mere, matiere);
        // The set absorbs repeats, such as a top link whose two subjects are equal. The mother's
        // subject is added even if the mother belongs to another MEF.
        r.Add(matiere);
        r.Add(mere);
    }
    return r;
}

TypeModaliteDElection
TXiRelationMatiereMEF::ModaliteDeMatiereDansMEF(uint32_t AMatiere, uint32_t AMEF,
                                                bool AObligatoireDAbord) const {
    TypeLien cle{};
    cle.NumeroMEF = AMEF;
    cle.NumeroMatiere = AMatiere;
    // The modality in the key sets where the walk through the index starts: at Obligatoire, or at
    // SansModalite.
    cle.ModaliteDElection = AObligatoireDAbord ? Obligatoire : SansModalite;
    TParcoursIndex parcours;
    parcours.InitSurCle(*FIndexMEFMatiereModalite, &cle);
    if (!parcours.Suivant()) return SansModalite;
    const TypeLien &lien = *Get(parcours.Numero);
    // The walk is not confined to the pair asked for, so the entry found may belong to another MEF
    // or subject; it then counts as no modality. Deactivated links are not skipped here, unlike in
    // the two methods below.
    return lien.NumeroMEF == AMEF && lien.NumeroMatiere == AMatiere ? lien.ModaliteDElection
                                                                    : SansModalite;
}

TypeModaliteDElection TXiRelationMatiereMEF::ModaliteUniqueDeMatiereDansMEF(uint32_t AMatiere,
                                                                            uint32_t AMEF) const {
    TypeModaliteDElection r = SansModalite;
    for (const uint32_t n : RelationsDeMEFEtMatiere(AMEF, AMatiere)) {
        const TypeLien &lien = *Get(n);
        // SansModalite in r means that nothing was found yet, so links without a modality must be
        // skipped before the comparison.
        if (lien.Desactivee || lien.ModaliteDElection == SansModalite) continue;
        // Two active links with Obligatoire give Obligatoire; a third with another modality ends
        // the search with SansModalite.
        if (r != SansModalite && r != lien.ModaliteDElection) return SansModalite;
        r = lien.ModaliteDElection;
    }
    return r;
}

TypeEnsembleModaliteDElection
TXiRelationMatiereMEF::ModalitesDeMatiereDansMEF(uint32_t AMatiere, uint32_t AMEF) const {
    TypeEnsembleModaliteDElection r;
    for (const uint32_t n : RelationsDeMEFEtMatiere(AMEF, AMatiere)) {
        const TypeLien &lien = *Get(n);
        // With no active link that has a modality, the set stays empty.
        if (!lien.Desactivee && lien.ModaliteDElection != SansModalite)
            r.Inclure(lien.ModaliteDElection);
    }
    return r;
}
