#include "stored/enseignements/NetCorrespondanceLivretScolaire.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/Service.h"

#include "data/net/NetBase.h"

template <class TNet>
const TReferenceVuz<TypeCorrespondanceLivretScolaire, TNet>
    TDescriptionNetCorrespondanceLivretScolaire<TNet>::References[3] = {
        {&TypeCorrespondanceLivretScolaire::NumeroMetaMatiere, &TNet::IdentMetaMatiere,
         &TableVuz<&TBaseViVur::XiMetaMatiere>, true},
        {&TypeCorrespondanceLivretScolaire::NumeroService, &TNet::IdentService,
         &TableVuz<&TBaseViVur::XiService>, true},
        {&TypeCorrespondanceLivretScolaire::NumeroEleve, &TNet::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true}};

template struct TDescriptionNetCorrespondanceLivretScolaire<TypeNetCorrespondanceLivretScolaire>;
template struct TDescriptionNetCorrespondanceLivretScolaire<
    TypeNetCorrespondanceLivretScolaireAvant2017>;

TNetXi *TInstanciateurCorrespondanceLivretScolaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017, 0, 0}, ClasseNetXi<TNetCorrespondanceLivretScolaireAvant2017>()}},
                     ClasseNetXi<TNetCorrespondanceLivretScolaire>()),
        TXiCorrespondanceLivretScolaire::ClassType(),
        QStringLiteral("CORRESPONDANCELIVRETSCOLAIRE"), TypeVersion{}, ATaille, AOption, false);
}
