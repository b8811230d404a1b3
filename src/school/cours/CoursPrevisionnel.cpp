/*
 * Implements a table of courses whose rows refer to a service, an alignment and a level, and whose
 * content is a list of composition lines. The constructor builds the indexes that the lookups by
 * key and by field read, so the two sides must agree on field order. A service or alignment number
 * of 0 means the row has none, and the methods branch on that to find a course's services or its
 * weighting. The composition methods compare, total and merge the lines, and all merging goes
 * through one compatibility search.
 */
#include "school/cours/CoursPrevisionnel.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/Niveau.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeCours = TypeCoursPrevisionnel;

TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel &AAlignements,
                                                     TXiNiveau &ANiveaux,
                                                     TXiServicePrevisionnel &AServices)
    : TXiClientServeur(u"TXiCoursPrevisionnel"_s), FAlignements(AAlignements), FNiveaux(ANiveaux),
      FServices(AServices) {
    // With the service as leading field, this index answers both the exact service and alignment
    // pair and the list of one service's courses.
    FIndexServiceAlignement = CreerIndex(true, {u"NumeroServicePrev"_s, u"NumeroAlignementPrev"_s});
    // The same two fields reversed, because a walk by alignment alone needs the alignment to lead.
    FIndexAlignementService =
        CreerIndex(false, {u"NumeroAlignementPrev"_s, u"NumeroServicePrev"_s});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"_s});
    for (auto *i : {FIndexServiceAlignement, FIndexAlignementService, FIndexNiveau})
        Referencements().ProposerIndex(*i);
}

void TXiCoursPrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Each field declared here is the leading field of one of the indexes proposed in the
    // constructor; keep the two in step when adding a reference.
    DeclarerReferencement({u"NumeroAlignementPrev"_s}, &FAlignements, true);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, true);
    DeclarerReferencement({u"NumeroServicePrev"_s}, &FServices, true);
}

uint32_t TXiCoursPrevisionnel::NumeroCoursPrev(uint32_t AService, uint32_t AAlignement) const {
    TypeCours cle{};
    cle.NumeroServicePrev = AService;
    cle.NumeroAlignementPrev = AAlignement;
    return FIndexServiceAlignement->NumeroDeCle(&cle);
}

// ACle is read and written: its service and alignment select the row, then the whole record
// replaces it. When no row is found it keeps what the caller put in.
uint32_t TXiCoursPrevisionnel::NumeroCoursPrev(TypeCours &ACle) const {
    const uint32_t n = NumeroCoursPrev(ACle.NumeroServicePrev, ACle.NumeroAlignementPrev);
    if (const TypeCours *r = Get(n)) ACle = *r;
    return n;
}

// The row that stands for the alignment itself is the one keyed with service 0.
uint32_t TXiCoursPrevisionnel::CoursAligneDeAlignement(uint32_t AAlignement) const {
    return NumeroCoursPrev(0, AAlignement);
}

TCardinalDynArray TXiCoursPrevisionnel::CoursDeAlignement(uint32_t AAlignement) const {
    return NumerosDeChamp(*FIndexAlignementService, &TypeCours::NumeroAlignementPrev, AAlignement,
                          1);
}

TCardinalDynArray TXiCoursPrevisionnel::CoursDeNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeCours::NumeroNiveau, ANiveau);
}

TypeEnsembleCardinal TXiCoursPrevisionnel::EnsembleCoursDeNiveau(uint32_t ANiveau) const {
    return TypeEnsembleCardinal(CoursDeNiveau(ANiveau));
}

TCardinalDynArray TXiCoursPrevisionnel::CoursDeService(uint32_t AService) const {
    return NumerosDeChamp(*FIndexServiceAlignement, &TypeCours::NumeroServicePrev, AService, 1);
}

// The course must exist, as its record is dereferenced without a test. The alignment wins over the
// course's own service: with service 7 and alignment 3, the answer is the services of alignment 3,
// whether or not 7 is among them.
TCardinalDynArray TXiCoursPrevisionnel::ServicesDeCours(uint32_t ACours) const {
    const TypeCours &c = *GetArticleExistant(ACours);
    if (c.NumeroAlignementPrev != 0)
        return FServices.ServicesDeAlignement(c.NumeroAlignementPrev).Items();
    if (c.NumeroServicePrev != 0) return {c.NumeroServicePrev};
    return {};
}

// Here the course's own service comes first, the reverse of ServicesDeCours: with service 7 and
// alignment 3, service 7 gives the weighting. The alignment is consulted only when the service is
// 0, and then its first service speaks for all of them.
uint32_t TXiCoursPrevisionnel::PonderationDeCours(const TypeCours &ACours) const {
    uint32_t service = ACours.NumeroServicePrev;
    if (service == 0) {
        if (ACours.NumeroAlignementPrev == 0) return 0;
        const TypeEnsembleCardinal services =
            FServices.ServicesDeAlignement(ACours.NumeroAlignementPrev);
        // An alignment may have no service yet, and GetVal(0) needs at least one element.
        if (services.IsEmpty()) return 0;
        service = services.GetVal(0);
    }
    return ChampOu(FServices.Get(service), &TypeServicePrevisionnel::NumeroPonderation);
}

uint32_t TXiCoursPrevisionnel::PonderationDeCoursPrev(uint32_t ACours) const {
    const TypeCours *r = Get(ACours);
    return r ? PonderationDeCours(*r) : 0;
}

// Two zero numbers count as compatible, but a zero or absent course never matches an existing one.
// Lines are compared pairwise by position, so both lists need the same length and a matching
// order.
bool TXiCoursPrevisionnel::CompositionsCompatibles(uint32_t ACoursA, uint32_t ACoursB) const {
    if (ACoursA == 0 && ACoursB == 0) return true;
    const TypeCours *a = Get(ACoursA), *b = Get(ACoursB);
    if (!a || !b || a->ListeCompositions.size() != b->ListeCompositions.size()) return false;
    for (qsizetype i = 0; i < a->ListeCompositions.size(); ++i)
        if (!a->ListeCompositions.at(i).Compatible(b->ListeCompositions.at(i))) return false;
    return true;
}

// Sums count times length, doubling split lines: 2 courses of 1.5 with Dedoublement give 6, and 3
// plain courses of 1 bring the total to 9. An absent course gives a default duration.
TypeDuree TXiCoursPrevisionnel::DureeTotaleCours(uint32_t ACours) const {
    const TypeCours *r = Get(ACours);
    if (!r) return {};
    double total = 0;
    for (const TypeCompositionCoursPrev &l : r->ListeCompositions) {
        // A damaged row's line of no course adds nothing, even with an infinite length.
        if (l.NombreCours == 0) continue;
        const double duree = double(l.NombreCours) * l.DureeCours.Valeur;
        total += l.Dedoublement ? 2 * duree : duree;
    }
    return {total};
}

// Returns false and leaves the course unchanged when the line is refused. Otherwise a compatible
// line only has its count raised, keeping its other fields, so adding 3 courses to a compatible
// line of 2 leaves one line of 5.
bool TXiCoursPrevisionnel::AjouterComposition(const TypeCompositionCoursPrev &ALigne,
                                              TypeCoursPrevisionnel &ACours) {
    // Not above 0 also leaves out an undefined length.
    if (ALigne.NombreCours == 0 || !(ALigne.DureeCours.Valeur > 0)) return false;
    int32_t i = -1;
    if (IndiceCompositionCompatible(ALigne, ACours, i))
        ACours.ListeCompositions[i].NombreCours += ALigne.NombreCours;
    else
        ACours.ListeCompositions.append(ALigne);
    return true;
}

void TXiCoursPrevisionnel::FusionnerCompositions(const TypeListeCompositionCoursPrev &AListe1,
                                                 const TypeListeCompositionCoursPrev &AListe2,
                                                 const TypeListeCompositionCoursPrev &AListe3,
                                                 TypeCoursPrevisionnel &ACours) {
    // A list sharing the storage of the course's lines keeps it: clearing a shared QList
    // detaches it. Lines are read by position, without the copies an enumerator makes.
    ACours.ListeCompositions.clear();
    // List order matters: the first line of each compatible group sets the position and the fields
    // that the merged line keeps.
    for (const TypeListeCompositionCoursPrev *liste : {&AListe1, &AListe2, &AListe3})
        for (int32_t i = 0; i < liste->Count(); ++i) AjouterComposition((*liste)[i], ACours);
}

// Finds the first compatible line. AIndice is written in both outcomes, -1 meaning none, so it may
// index the list only when the result is true.
bool TXiCoursPrevisionnel::IndiceCompositionCompatible(const TypeCompositionCoursPrev &ALigne,
                                                       const TypeCoursPrevisionnel &ACours,
                                                       int32_t &AIndice) {
    const QList<TypeCompositionCoursPrev> &lignes = ACours.ListeCompositions;
    for (qsizetype i = 0; i < lignes.size(); ++i)
        if (lignes.at(i).Compatible(ALigne)) {
            AIndice = int32_t(i);
            return true;
        }
    AIndice = -1;
    return false;
}
