/*
 * Answers questions on forecast services: which ones belong to a class, subject, discipline,
 * weighting, alignment or father, how long they last and which service heads a chain of fathers.
 * The constructor creates the indexes first, and the queries then match either a whole key or its
 * leading fields. A top father is recognised by being its own father, a convention shared by
 * ServiceRacine and the class listing. Alignment is reached in two steps, from the service to its
 * subject link and from that link to the alignment.
 */
#include "school/cours/ServicePrevisionnel.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/personnels/Discipline.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeService = TypeServicePrevisionnel;

namespace {
// Durations have no comparer of their own: the key orders them in the total order of doubles.
int32_t ComparerDurees(const void *A, const void *B) {
    // The comparer delivers its result through the third argument, while the index expects it as a
    // return value.
    int32_t r = 0;
    TypeDuree::ComparerDureeExact(*static_cast<const TypeDuree *>(A),
                                  *static_cast<const TypeDuree *>(B), r);
    return r;
}
} // namespace

TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base(
    TXiAlignementMatierePrevisionnel &AAlignementsMatiere, TXiClassePrev &AClassesPrev,
    TXiDiscipline &ADisciplines, TXiMatiere &AMatieres, TXiPonderation &APonderations)
    : TXiClientServeur(u"TXiServicePrevisionnel"_s), FAlignementsMatiere(AAlignementsMatiere),
      FClassesPrev(AClassesPrev), FDisciplines(ADisciplines), FMatieres(AMatieres),
      FPonderations(APonderations) {
    // Registered ahead of the indexes because one of them sorts on DureeClasse.
    DefinirComparateurChamp(*this, u"DureeClasse"_s, ComparerDurees);
    // None of the indexes is unique: several services may share any of these keys.
    const auto index = [this](const QStringList &AChamps) { return CreerIndex(false, AChamps); };
    FIndexPereClasseMatiereModalite =
        index({u"!EstPere"_s, u"NumeroClassePrev"_s, u"NumeroMatiere"_s, u"ModaliteDElection"_s});
    FIndexDisciplineClasseDuree =
        index({u"NumeroDiscipline"_s, u"NumeroClassePrev"_s, u"!DureeClasse"_s});
    FIndexClasseMatiere = index({u"NumeroClassePrev"_s, u"NumeroMatiere"_s});
    FIndexDisciplineClasseMatiere =
        index({u"NumeroDiscipline"_s, u"NumeroClassePrev"_s, u"NumeroMatiere"_s});
    FIndexMatiereClasseDesactive =
        index({u"NumeroMatiere"_s, u"NumeroClassePrev"_s, u"Desactive"_s});
    FIndexAlignementMatiere = index({u"NumeroAlignementMatiere"_s});
    FIndexRegroupementPereClasse =
        index({u"!EstRegroupement"_s, u"!EstPere"_s, u"NumeroClassePrev"_s, u"NumeroMatiere"_s,
               u"ModaliteDElection"_s});
    FIndexPonderation = index({u"NumeroPonderation"_s});
    FIndexPere = index({u"NumeroServicePere"_s});
    // Each of the six begins with a different field among those declared in
    // DeclarerReferencements. The index by discipline, class and duration is left out, as another
    // one already leads with the discipline, and the two starting with flags lead with no
    // reference.
    for (auto *i :
         {FIndexClasseMatiere, FIndexDisciplineClasseMatiere, FIndexMatiereClasseDesactive,
          FIndexAlignementMatiere, FIndexPonderation, FIndexPere})
        Referencements().ProposerIndex(*i);
}

void TXiServicePrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAlignementMatiere"_s}, &FAlignementsMatiere, true);
    DeclarerReferencement({u"NumeroClassePrev"_s}, &FClassesPrev, false);
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroPonderation"_s}, &FPonderations, true);
    // The father is a row of this same table.
    DeclarerReferencement({u"NumeroServicePere"_s}, this, true);
}

void TXiServicePrevisionnel::ValeursParDefautDe(TypeService &ARecord) const {
    // Clearing comes first, since it would otherwise wipe the two defaults set below.
    ViderArticle(&ARecord);
    ARecord.EstPere = true;
    ARecord.NumeroPonderation = FPonderations.NumeroPonderationReservee();
}

TCardinalDynArray TXiServicePrevisionnel::ServicesDeAlignementMatiere(uint32_t ALien) const {
    return NumerosDeChamp(*FIndexAlignementMatiere, &TypeService::NumeroAlignementMatiere, ALien);
}

TCardinalDynArray TXiServicePrevisionnel::ServicesDeClassePrev(uint32_t AClasse) const {
    // One field of the two is compared, so the services of the class come grouped by subject.
    return NumerosDeChamp(*FIndexClasseMatiere, &TypeService::NumeroClassePrev, AClasse, 1);
}

TCardinalDynArray TXiServicePrevisionnel::ServicesDeDiscipline(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDisciplineClasseMatiere, &TypeService::NumeroDiscipline,
                          ADiscipline, 1);
}

TCardinalDynArray TXiServicePrevisionnel::ServicesDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereClasseDesactive, &TypeService::NumeroMatiere, AMatiere, 1);
}

TCardinalDynArray TXiServicePrevisionnel::ServicesDePonderation(uint32_t APonderation) const {
    return NumerosDeChamp(*FIndexPonderation, &TypeService::NumeroPonderation, APonderation);
}

// A top father names itself as its father, so it appears in its own result here.
TCardinalDynArray TXiServicePrevisionnel::ServicesFils(uint32_t APere) const {
    return NumerosDeChamp(*FIndexPere, &TypeService::NumeroServicePere, APere);
}

TypeEnsembleCardinal TXiServicePrevisionnel::ServicesDeAlignement(uint32_t AAlignement) const {
    TypeEnsembleCardinal r;
    // The services hang on the alignment's subject links rather than on the alignment, so the set
    // gathers those of each link.
    for (const uint32_t lien : FAlignementsMatiere.LiensDeAlignement(AAlignement))
        r.Add(ServicesDeAlignementMatiere(lien));
    return r;
}

int32_t TXiServicePrevisionnel::NombreServicesDeAlignement(uint32_t AAlignement) const {
    return ServicesDeAlignement(AAlignement).Count();
}

int32_t TXiServicePrevisionnel::NombreServicesDeAlignementMatiere(uint32_t ALien) const {
    TypeService cle{};
    cle.NumeroAlignementMatiere = ALien;
    // Counted in the index, without building the list of services.
    return FIndexAlignementMatiere->NombreDeCle(&cle);
}

uint32_t TXiServicePrevisionnel::ServiceRacine(uint32_t AService) const {
    const TypeService *r = Get(AService);
    if (!r) return 0;
    // Chains end on a top father; a longer climb than the table has rows can only go round a
    // cycle that a damaged file holds, and answers as a broken chain instead of looping.
    uint32_t pere = r->NumeroServicePere;
    // One step more than there are rows is allowed, so an unbroken chain has room to reach its
    // top. If 5 has father 3 and 3 has father 3, the first step reads row 3, sees it name itself
    // and returns 3. A top father asked about itself gets its own number the same way.
    for (int64_t pas = 0; pas <= int64_t(NombreArticles()); ++pas) {
        const TypeService *p = Get(pere);
        if (!p) return 0;
        if (p->NumeroServicePere == pere) return pere;
        pere = p->NumeroServicePere;
    }
    return 0;
}

bool TXiServicePrevisionnel::EstServiceRacine(uint32_t AService) const {
    // ServiceRacine answers 0 for a missing row or a broken chain, so without the first test
    // service 0 would count as its own top.
    return AService != 0 && ServiceRacine(AService) == AService;
}

TypeDuree TXiServicePrevisionnel::DureeTotale(const TypeService &ARecord) {
    return {ARecord.DureeClasse.Valeur + ARecord.DureeDedoublee.Valeur +
            ARecord.DureeReduite.Valeur};
}

TypeDuree TXiServicePrevisionnel::DureeTotaleDeService(uint32_t AService) const {
    const TypeService *r = Get(AService);
    return r ? DureeTotale(*r) : TypeDuree{};
}

TypeDuree TXiServicePrevisionnel::DureeDeGenre(TypeGenreDureePrev AGenre, uint32_t AService) const {
    const TypeService *r = Get(AService);
    if (!r) return {};
    switch (AGenre) {
    case gdpClasse: return r->DureeClasse;
    case gdpDedoublee: return r->DureeDedoublee;
    case gdpReduite: return r->DureeReduite;
    }
    // Reached only for a value outside the three kinds, which counts as no duration.
    return {};
}

// The total over the three kinds decides, so hours of a single kind are enough. Groupings and
// disabled services are refused whatever their hours.
bool TXiServicePrevisionnel::EstPereAvecDuree(const TypeService &ARecord) {
    return ARecord.EstPere && !ARecord.EstRegroupement && !ARecord.Desactive &&
           DureeTotale(ARecord).Valeur > 0;
}

bool TXiServicePrevisionnel::EstServicePereAvecDuree(uint32_t AService) const {
    const TypeService *r = Get(AService);
    return r && EstPereAvecDuree(*r);
}

// Says nothing about the disabled flag, so a disabled child with hours passes;
// EstFilsActifAvecDuree adds that condition.
bool TXiServicePrevisionnel::EstFilsAvecDuree(const TypeService &ARecord) {
    return !ARecord.EstPere && DureeTotale(ARecord).Valeur > 0;
}

bool TXiServicePrevisionnel::EstFilsActifAvecDuree(const TypeService &ARecord) {
    return !ARecord.Desactive && EstFilsAvecDuree(ARecord);
}

bool TXiServicePrevisionnel::EstServiceMixte(uint32_t AService) const {
    const TypeService *r = Get(AService);
    if (!r) return false;
    // Counts the kinds that are filled, not their size: durations of 2, 0 and 1 give two kinds and
    // a mixed service, while 3, 0 and 0 give one and do not.
    const int32_t nonNulles = int32_t(r->DureeClasse.Valeur != 0) +
                              int32_t(r->DureeDedoublee.Valeur != 0) +
                              int32_t(r->DureeReduite.Valeur != 0);
    return nonNulles >= 2;
}

uint32_t TXiServicePrevisionnel::AlignementDeService(uint32_t AService) const {
    const TypeService *r = Get(AService);
    if (!r || r->NumeroAlignementMatiere == 0) return 0;
    return ChampOu(FAlignementsMatiere.Get(r->NumeroAlignementMatiere),
                   &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev);
}

TypeEnsembleCardinal TXiServicePrevisionnel::ServicesAlignesAvec(const TypeService &ARecord) const {
    // Services outside any alignment hold 0 here, so the early return keeps them from being
    // treated as aligned with one another. The same holds for a link without an alignment below.
    if (ARecord.NumeroAlignementMatiere == 0) return {};
    const TypeAlignementMatierePrevisionnel *lien =
        FAlignementsMatiere.Get(ARecord.NumeroAlignementMatiere);
    if (!lien || lien->NumeroAlignementPrev == 0) return {};
    return ServicesDeAlignement(lien->NumeroAlignementPrev);
}

TypeEnsembleCardinal TXiServicePrevisionnel::ServicesAlignes(uint32_t AService) const {
    const TypeService *r = Get(AService);
    if (!r) return {};
    TypeEnsembleCardinal s = ServicesAlignesAvec(*r);
    // A service without alignment stands alone in its set. NombreServicesAlignes therefore gives
    // at least 1 for an existing service and 0 for a missing one.
    if (s.IsEmpty()) s.Add(AService);
    return s;
}

int32_t TXiServicePrevisionnel::NombreServicesAlignes(uint32_t AService) const {
    return ServicesAlignes(AService).Count();
}

TCardinalDynArray TXiServicePrevisionnel::ServicesDeClassesPrev(std::span<const uint32_t> AClasses,
                                                                bool APeresRacinesSeulement) const {
    TCardinalDynArray r;
    for (const uint32_t classe : AClasses)
        r += ServicesDeClassePrevOrdonnes(classe, APeresRacinesSeulement).Items();
    // A service has one class, so duplicates come from a class given twice. Sorting also replaces
    // the order by class and subject with the order of numbers.
    TrierSansDoublons(r);
    return r;
}

TypeListeCardinal
TXiServicePrevisionnel::ServicesDeClassePrevOrdonnes(uint32_t AClasse,
                                                     bool APeresRacinesSeulement) const {
    TypeService cle{};
    // The subject is left at 0, which places the start ahead of the class's subjects; the walk
    // then runs until the class changes.
    cle.NumeroClassePrev = AClasse;
    TypeListeCardinal r;
    TParcoursIndex p;
    p.InitSurCle(*FIndexClasseMatiere, &cle);
    while (p.Suivant()) {
        const TypeService &s = *Get(p.Numero);
        if (s.NumeroClassePrev != AClasse) break;
        // Being flagged as a father is not enough for a top father: the row must also name itself
        // as its father.
        if (!APeresRacinesSeulement || (s.EstPere && s.NumeroServicePere == p.Numero))
            r.Add(p.Numero);
    }
    return r;
}

TCardinalDynArray
TXiServicePrevisionnel::ServicesDeClassePrevSelonPere(uint32_t AClasse, bool APere,
                                                      TypeModaliteDElection AModalite) const {
    TypeService cle{};
    cle.EstPere = APere;
    cle.NumeroClassePrev = AClasse;
    // The modality takes part in the starting key only; the loop below tests the father flag and
    // the class.
    cle.ModaliteDElection = AModalite;
    TCardinalDynArray r;
    TParcoursIndex p;
    p.InitSurCle(*FIndexPereClasseMatiereModalite, &cle);
    while (p.Suivant()) {
        const TypeService &s = *Get(p.Numero);
        if (s.EstPere != APere || s.NumeroClassePrev != AClasse) break;
        r.append(p.Numero);
    }
    return r;
}

TCardinalDynArray
TXiServicePrevisionnel::ServicesDeClassePrevSelonPereEtRegroupement(bool APere, bool ARegroupement,
                                                                    uint32_t AClasse) const {
    TypeService cle{};
    cle.EstRegroupement = ARegroupement;
    cle.EstPere = APere;
    cle.NumeroClassePrev = AClasse;
    // Three of the five fields are compared, so the result covers every subject and modality of
    // the class, in that order.
    return FIndexRegroupementPereClasse->NumerosDeCle(&cle, 3);
}

TypeEnsembleCardinal
TXiServicePrevisionnel::ServicesPeresActifsDeClasseEtMatiere(uint32_t AClasse,
                                                             uint32_t AMatiere) const {
    TypeService cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroClassePrev = AClasse;
    cle.Desactive = false;
    TypeEnsembleCardinal r;
    // The whole key is compared, so disabled services are already excluded; the two flags missing
    // from this index are tested row by row.
    for (const uint32_t n : FIndexMatiereClasseDesactive->NumerosDeCle(&cle)) {
        const TypeService &s = *Get(n);
        if (s.EstPere && !s.EstRegroupement) r.Add(n);
    }
    return r;
}

TypeEnsembleCardinal TXiServicePrevisionnel::MatieresDeClassePrev(uint32_t AClasse,
                                                                  bool AActifsSeulement) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ServicesDeClassePrev(AClasse)) {
        const TypeService &s = *Get(n);
        // The set keeps a subject once however many services teach it. With AActifsSeulement, a
        // subject having one disabled and one active service stays, and one with only disabled
        // services drops out.
        if (!AActifsSeulement || !s.Desactive) r.Add(s.NumeroMatiere);
    }
    return r;
}
