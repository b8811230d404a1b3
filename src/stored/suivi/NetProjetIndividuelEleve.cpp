/*
 * Describes how a pupil's project links to the pupil and to the kind of project, and registers the
 * table from version 27 with a single layout.
 */
#include "stored/suivi/NetProjetIndividuelEleve.h"

#include "school/classes/Eleve.h"
#include "school/suivi/ProjetIndividuel.h"

#include "data/net/NetBase.h"

// Each entry pairs the article's row number with the record's ident, then gives the linked table
// and the required flag. Both idents are uint32_t, so the compiler would not notice them swapped.
const TReferenceVuz<TypeProjetIndividuelEleve, TypeNetProjetIndividuelEleve>
    TDescriptionNetProjetIndividuelEleve::References[2] = {
        {&TypeProjetIndividuelEleve::NumeroEleve, &TypeNetProjetIndividuelEleve::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeProjetIndividuelEleve::NumeroProjetIndividuel,
         &TypeNetProjetIndividuelEleve::IdentProjetIndividuel,
         &TableVuz<&TBaseViVur::XiProjetIndividuel>, true}};

TNetXi *TInstanciateurProjetIndividuelEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetProjetIndividuelEleve>(), TXiProjetIndividuelEleve::ClassType(),
        QStringLiteral("PROJETINDIVIDUELELEVE"), TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
