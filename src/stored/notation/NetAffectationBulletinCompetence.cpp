#include "stored/notation/NetAffectationBulletinCompetence.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/Bulletin.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeAffectationBulletinCompetence, TypeNetAffectationBulletinCompetence>
    TDescriptionNetAffectationBulletinCompetence::References[2] = {
        {&TypeAffectationBulletinCompetence::NumeroBulletinCompetence,
         &TypeNetAffectationBulletinCompetence::IdentBulletinCompetence,
         &TableVuz<&TBaseViVur::XiBulletin>, true},
        {&TypeAffectationBulletinCompetence::NumeroRelationPalierPilierDeCompetence,
         &TypeNetAffectationBulletinCompetence::IdentRelationPalierPilierDeCompetence,
         &TableVuz<&TBaseViVur::XiRelationPalierPilierDeCompetence>, true}};

void TGestionnaireArticlesInitiauxAffectationBulletinCompetence::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (AVerificationSeule || !b || !b->XiBulletin || !b->XiAffectationBulletinCompetence ||
        !b->XiRelationPalierPilierDeCompetence || !b->XiPalier)
        return;
    const TXiBulletin &bulletins = *b->XiBulletin;
    TXiAffectationBulletinCompetence &affectations = *b->XiAffectationBulletinCompetence;
    const TXiRelationPalierPilierDeCompetence &relations = *b->XiRelationPalierPilierDeCompetence;
    const auto relationsDePalier = [&](uint32_t APalier) {
        std::vector<uint32_t> r;
        if (APalier)
            for (const uint32_t n : relations.RelationsDePalier(APalier)) r.push_back(n);
        return r;
    };
    const struct {
        TypeOrigineCreationBulletin Origine;
        std::vector<uint32_t> Relations;
    } fixes[] = {
        {OCB_Pre_StandardCompetence,
         [&] {
             std::vector<uint32_t> r;
             for (const uint32_t n :
                  relations.RelationsParGenre((1 << GRPP_DomaineSocle) | (1 << GRPP_AutrePilier)))
                 r.push_back(n);
             return r;
         }()},
        {OCB_Exemple_3emeCycle_Competence, relationsDePalier(b->XiPalier->NumeroPalierCycle3())},
        {OCB_Exemple_4emeCycle_Competence, relationsDePalier(b->XiPalier->NumeroPalierCycle4())},
    };
    for (const auto &f : fixes) {
        const uint32_t bulletin = bulletins.NumeroDOrigine(f.Origine);
        if (!bulletin || !affectations.AffectationsDeBulletin(bulletin).empty()) continue;
        for (const uint32_t relation : f.Relations)
            Essayer([&] {
                // The row operation of the layout service's assignment of one relation
                // (IServiceBulletin.CreerAffectationBulletinCompetence).
                return affectations.Creer(TypeAffectationBulletinCompetence{0, bulletin, relation});
            });
    }
}

TNetXi *TInstanciateurAffectationBulletinCompetence::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetAffectationBulletinCompetence>(),
                                      TXiAffectationBulletinCompetence::ClassType(),
                                      QStringLiteral("AFFECTATIONBULLETINCOMPETENCE"),
                                      TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiAffectationBulletinCompetence::ClassType(),
        Creer<TGestionnaireArticlesInitiauxAffectationBulletinCompetence>(
            ABase.BaseXi(), QStringLiteral("AFFECTATIONBULLETINCOMPETENCE")));
    return net;
}
