/*
 * Builds the table of forecast services with its indexes, its references to the alignment,
 * discipline and teacher tables, and the lookups that rest on them. Each list method searches an
 * index that starts with the field it is asked about, so that index also sets the order of the
 * result. MatiereDuService goes one table further, from the service to its alignment and from
 * there to the subject.
 */
#include "school/professeurs/ProfesseurPrevisionnel.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeServiceProf = TypeProfesseurPrevisionnel;

TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base(
    TXiAlignementMatierePrevisionnel &AAlignementsMatiere, TXiDiscipline &ADisciplines,
    TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiProfesseurPrevisionnel"_s), FAlignementsMatiere(AAlignementsMatiere),
      FDisciplines(ADisciplines), FProfesseurs(AProfesseurs) {
    const auto index = [this](const QStringList &AChamps) { return CreerIndex(false, AChamps); };
    // The ! reverses the order on Desactive: false would sort before true, so the reversal brings
    // deactivated services to the front.
    FIndexDesactiveAlignement = index({u"!Desactive"_s, u"NumeroAlignementMatiere"_s});
    FIndexAlignement = index({u"NumeroAlignementMatiere"_s});
    FIndexSouhaiteProposeAlignement =
        index({u"NumeroProfSouhaite"_s, u"NumeroProfPropose"_s, u"NumeroAlignementMatiere"_s});
    FIndexProposeSouhaiteAlignement =
        index({u"NumeroProfPropose"_s, u"NumeroProfSouhaite"_s, u"NumeroAlignementMatiere"_s});
    FIndexDisciplineSouhaitePropose =
        index({u"NumeroDiscipline"_s, u"NumeroProfSouhaite"_s, u"NumeroProfPropose"_s});
    FIndexEtatRattache = index({u"EtatService"_s, u"EstRattache"_s});
    // Each index offered here starts with one of the four reference fields of
    // DeclarerReferencements; the two left out start with Desactive and EtatService.
    for (auto *i : {FIndexAlignement, FIndexSouhaiteProposeAlignement,
                    FIndexProposeSouhaiteAlignement, FIndexDisciplineSouhaitePropose})
        Referencements().ProposerIndex(*i);
}

void TXiProfesseurPrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The final true goes with fields where 0 means none: a service may lack its alignment, its
    // discipline or either teacher.
    DeclarerReferencement({u"NumeroAlignementMatiere"_s}, &FAlignementsMatiere, true);
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, true);
    DeclarerReferencement({u"NumeroProfPropose"_s}, &FProfesseurs, true);
    DeclarerReferencement({u"NumeroProfSouhaite"_s}, &FProfesseurs, true);
}

TCardinalDynArray TXiProfesseurPrevisionnel::ServicesDeAlignement(uint32_t AAlignement) const {
    return NumerosDeChamp(*FIndexAlignement, &TypeServiceProf::NumeroAlignementMatiere,
                          AAlignement);
}

TCardinalDynArray TXiProfesseurPrevisionnel::ServicesDeDiscipline(uint32_t ADiscipline) const {
    // Within the discipline, services come by wished teacher, then by proposed one: the pairs (7,
    // 2), (0, 9) and (7, 1) are listed as (0, 9), (7, 1), (7, 2).
    return NumerosDeChamp(*FIndexDisciplineSouhaitePropose, &TypeServiceProf::NumeroDiscipline,
                          ADiscipline, 1);
}

TCardinalDynArray TXiProfesseurPrevisionnel::ServicesDeProfSouhaite(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexSouhaiteProposeAlignement, &TypeServiceProf::NumeroProfSouhaite,
                          AProfesseur, 1);
}

TCardinalDynArray TXiProfesseurPrevisionnel::ServicesDeProfPropose(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProposeSouhaiteAlignement, &TypeServiceProf::NumeroProfPropose,
                          AProfesseur, 1);
}

uint32_t TXiProfesseurPrevisionnel::AlignementDuService(uint32_t AService) const {
    return ChampOu(Get(AService), &TypeServiceProf::NumeroAlignementMatiere);
}

uint32_t TXiProfesseurPrevisionnel::MatiereDuService(uint32_t AService) const {
    const uint32_t alignement = AlignementDuService(AService);
    // 0 covers both a missing service and one without an alignment, so neither reaches the lookup
    // in FAlignementsMatiere.
    if (alignement == 0) return 0;
    return ChampOu(FAlignementsMatiere.Get(alignement),
                   &TypeAlignementMatierePrevisionnel::NumeroMatiere);
}

// Writes only to the record passed in. EtatService and EstRattache are also the keys of
// FIndexEtatRattache, which this static method does not touch.
void TXiProfesseurPrevisionnel::ReinitialiserRepartition(TypeServiceProf &ARecord) {
    ARecord.EtatService = NonAttribue;
    ARecord.CauseEchec = ceInconnu;
    ARecord.EstRattache = false;
}
