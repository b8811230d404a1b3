#include "stored/eleves/NetAutorisationSortie.h"

#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetAutorisationSortie, RS_HorairesEtablissement, "Aux horaires de l'établissement")
TAV_RESSOURCE(NetAutorisationSortie, RS_CodeEtab, "ETAB")
TAV_RESSOURCE(NetAutorisationSortie, RS_RespectOuverture,
              "Respect des horaires d'ouverture et de fermeture de l'établissement")
TAV_RESSOURCE(NetAutorisationSortie, RS_HoraireHabituel, "Aux horaires habituels")
TAV_RESSOURCE(NetAutorisationSortie, RS_CodeHabituel, "HAB")
TAV_RESSOURCE(NetAutorisationSortie, RS_RespectDeTavAnnuel,
              "Respect des horaires de son emploi du temps habituel")
TAV_RESSOURCE(NetAutorisationSortie, RS_EnFonctionDesCours, "En fonction des cours assurés")
TAV_RESSOURCE(NetAutorisationSortie, RS_CodeCours, "COURS")
TAV_RESSOURCE(NetAutorisationSortie, RS_SortieAutorisee,
              "Sortie autorisée en cas de cours annulés (sauf entre 2 cours)")

void TGestionnaireArticlesInitiauxAutorisationSortie::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiAutorisationSortie) return;
    TXiAutorisationSortie &autorisations = *b->XiAutorisationSortie;
#define TAV_R(NOM) NetAutorisationSortie_##NOM
    const struct {
        TypeOrigineCreationAutorisationSortie origine;
        const TChaineRessource &libelle, &code, &descriptif;
        TypeBorneAutorisationSortie borne;
    } lignes[] = {
        {OCASo_Pre_Etablissement, TAV_R(RS_HorairesEtablissement), TAV_R(RS_CodeEtab),
         TAV_R(RS_RespectOuverture), BAS_Etablissement},
        {OCASo_Pre_Annuelle, TAV_R(RS_HoraireHabituel), TAV_R(RS_CodeHabituel),
         TAV_R(RS_RespectDeTavAnnuel), BAS_TavAnnuelle},
        {OCASo_Pre_Semaine, TAV_R(RS_EnFonctionDesCours), TAV_R(RS_CodeCours),
         TAV_R(RS_SortieAutorisee), BAS_TavSemaine},
    };
#undef TAV_R
    for (const auto &l : lignes) {
        const QString libelle = ChargerChaineRessourceTraduite(l.libelle);
        ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(autorisations, l.origine); },
            [&] {
                return PremierTel(autorisations, [&](const TypeAutorisationSortie &A) {
                    return A.Libelle == libelle;
                });
            },
            {},
            [&] {
                // The row operation of the authorisation service's creation
                // (IServiceAutorisationSortie.Creer), every field given.
                return autorisations.Creer(TypeAutorisationSortie{
                    0, l.origine, libelle, ChargerChaineRessourceTraduite(l.code), l.borne, l.borne,
                    ChargerChaineRessourceTraduite(l.descriptif), 0, 0});
            });
    }
}

TNetXi *TInstanciateurAutorisationSortie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetAutorisationSortie>(), TXiAutorisationSortie::ClassType(),
        QStringLiteral("AUTORISATIONSORTIE"), TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiAutorisationSortie::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxAutorisationSortie>(
                                             ABase.BaseXi(), QStringLiteral("AUTORISATIONSORTIE")));
    return net;
}
