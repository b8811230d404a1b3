/*
 * Ties a teacher's stored allowance to its in-memory record: the array describes the two
 * translated references, and the instantiator registers the table with the base.
 */
#include "stored/professeurs/NetRelationProfesseurIndemnite.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/Indemnite.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// Only the references appear here. The amount is no ident and needs no table, so it goes through
// CopierValeurs instead.
const TReferenceVuz<TypeRelationProfesseurIndemnite, TypeNetRelationProfesseurIndemnite>
    TDescriptionNetRelationProfesseurIndemnite::References[2] = {
        {&TypeRelationProfesseurIndemnite::NumeroProfesseur,
         &TypeNetRelationProfesseurIndemnite::IdentProfesseur, &TableVuz<&TBaseViVur::XiProfesseur>,
         true},
        {&TypeRelationProfesseurIndemnite::NumeroIndemnite,
         &TypeNetRelationProfesseurIndemnite::IdentIndemnite, &TableVuz<&TBaseViVur::XiIndemnite>,
         true}};

TNetXi *TInstanciateurRelationProfesseurIndemnite::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationProfesseurIndemnite>(),
                               TXiRelationProfesseurIndemnite::ClassType(),
                               QStringLiteral("RELATIONPROFESSEURINDEMNITE"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
