/*
 * Describes the two links that make up a row, one to a pupil's project and one to a medical
 * information, and registers the table from version 27. That is the same minimum as the table of
 * pupils' projects, to which each row refers.
 */
#include "stored/suivi/NetRelationProjetIndividuelEleveInfoMedicale.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/InfoMedicale.h"
#include "school/suivi/ProjetIndividuelEleve.h"

#include "data/net/NetBase.h"

// Both links are required, so a row makes sense only with its two ends. The first goes to the
// project of one pupil, XiProjetIndividuelEleve, and not to the kind of project held in
// XiProjetIndividuel.
const TReferenceVuz<TypeRelationProjetIndividuelEleveInfoMedicale,
                    TypeNetRelationProjetIndividuelEleveInfoMedicale>
    TDescriptionNetRelationProjetIndividuelEleveInfoMedicale::References[2] = {
        {&TypeRelationProjetIndividuelEleveInfoMedicale::NumeroProjetIndividuelEleve,
         &TypeNetRelationProjetIndividuelEleveInfoMedicale::IdentProjetIndividuelEleve,
         &TableVuz<&TBaseViVur::XiProjetIndividuelEleve>, true},
        {&TypeRelationProjetIndividuelEleveInfoMedicale::NumeroInfoMedicale,
         &TypeNetRelationProjetIndividuelEleveInfoMedicale::IdentInfoMedicale,
         &TableVuz<&TBaseViVur::XiInfoMedicale>, true}};

TNetXi *TInstanciateurRelationProjetIndividuelEleveInfoMedicale::Instancier(TNetBase &ABase,
                                                                            uint32_t ATaille,
                                                                            uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationProjetIndividuelEleveInfoMedicale>(),
                               TXiRelationProjetIndividuelEleveInfoMedicale::ClassType(),
                               QStringLiteral("RELATIONPROJETINDIVIDUELELEVEINFOMEDICALE"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
