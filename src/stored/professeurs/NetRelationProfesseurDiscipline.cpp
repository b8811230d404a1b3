#include "stored/professeurs/NetRelationProfesseurDiscipline.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationProfesseurDiscipline, TypeNetRelationProfesseurDiscipline>
    TDescriptionNetRelationProfesseurDiscipline::References[2] = {
        {&TypeRelationProfesseurDiscipline::NumeroProfesseur,
         &TypeNetRelationProfesseurDiscipline::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true},
        {&TypeRelationProfesseurDiscipline::NumeroDiscipline,
         &TypeNetRelationProfesseurDiscipline::IdentDiscipline,
         &TableVuz<&TBaseViVur::XiDiscipline>, true}};

TNetXi *TInstanciateurRelationProfesseurDiscipline::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationProfesseurDiscipline>(),
                               TXiRelationProfesseurDiscipline::ClassType(),
                               QStringLiteral("RELATIONPROFESSEURDISCIPLINE"),
                               TypeVersion{24, 0, 0, 0}, ATaille, AOption, false);
}
