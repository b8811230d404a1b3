#include "stored/cahierdetextes/NetRelationProgressionProfesseur.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/Progression.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationProgressionProfesseur, TypeNetRelationProgressionProfesseur>
    TDescriptionNetRelationProgressionProfesseur::References[2] = {
        {&TypeRelationProgressionProfesseur::NumeroProgression,
         &TypeNetRelationProgressionProfesseur::IdentProgression,
         &TableVuz<&TBaseViVur::XiProgression>, true},
        {&TypeRelationProgressionProfesseur::NumeroProfesseur,
         &TypeNetRelationProgressionProfesseur::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true}};

TNetXi *TInstanciateurRelationProgressionProfesseur::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationProgressionProfesseur>(),
                               TXiRelationProgressionProfesseur::ClassType(),
                               QStringLiteral("RELATIONPROGRESSIONPROFESSEUR"),
                               TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
