/*
 * Ties the stored link between a teacher and an establishment to its in-memory record: a constant
 * array says which fields are translated through which tables, and the instantiator registers the
 * table with the base.
 */
#include "stored/professeurs/NetRelationProfesseurEtablissementVS.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/Etablissement.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// Each entry pairs an in-memory number with its stored ident and the table that links them. The
// table is named by a member of TBaseViVur, so the array is not tied to one base object.
const TReferenceVuz<TypeRelationProfesseurEtablissementVS, TypeNetRelationProfesseurEtablissementVS>
    TDescriptionNetRelationProfesseurEtablissementVS::References[2] = {
        {&TypeRelationProfesseurEtablissementVS::NumeroProfesseur,
         &TypeNetRelationProfesseurEtablissementVS::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true},
        {&TypeRelationProfesseurEtablissementVS::NumeroEtablissement,
         &TypeNetRelationProfesseurEtablissementVS::IdentEtablissement,
         &TableVuz<&TBaseViVur::XiEtablissement>, true}};

TNetXi *TInstanciateurRelationProfesseurEtablissementVS::Instancier(TNetBase &ABase,
                                                                    uint32_t ATaille,
                                                                    uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationProfesseurEtablissementVS>(),
                               TXiRelationProfesseurEtablissementVS::ClassType(),
                               QStringLiteral("RELATIONPROFESSEURETABLISSEMENTVS"),
                               TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
