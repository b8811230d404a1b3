/*
 * Ties a LIENSOCLE row to its record by two reference tables, one for the pillar and one for the
 * competence element, whose table depends on its genre. Instancier makes the network table, then
 * declares on it the manager that fills a base with its first grids. That manager asks the base's
 * dispatcher for leave before it hands the whole import to the IInitialisationCompetences
 * extension.
 */
#include "stored/notation/NetLienSocle.h"

#include "stored/contrats/InitialisationCompetences.h"
#include "stored/notation/AiguilleurInitialisationCompetence.h"

#include "school/cours/PilierDeCompetence.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetLienSocle, RS_ElementCompetence, "ElementCompetence")
TAV_RESSOURCE(NetLienSocle, RS_ServiceAbsent, "Service d'initialisation des compétences absent")

const TReferenceVuz<TypeLienSocle, TypeNetLienSocle> TDescriptionNetLienSocle::References[1] = {
    {&TypeLienSocle::NumeroPilierDeCompetence, &TypeNetLienSocle::IdentPilierDeCompetence,
     &TableVuz<&TBaseViVur::XiPilierDeCompetence>, true}};

// The identifier says nothing without the genre held beside it: GenreDeVuz reads that genre from
// the record, and the three genres listed are the accepted ones.
const TReferenceGenreVuz<TypeLienSocle, TypeNetLienSocle> TDescriptionNetLienSocle::Genres[1] = {
    {&TypeLienSocle::NumeroElementCompetenceSource, &TypeNetLienSocle::IdentElementCompetenceSource,
     &GenreDeVuz<TypeLienSocle, &TypeLienSocle::GenreElementCompetenceSource>,
     &TableDeGenreVuz<TypeGenreElementCompetence>,
     GenresVuz(tGEC_ElementPilier, tGEC_Competence, tGEC_SousItem),
     &NetLienSocle_RS_ElementCompetence, true}};

void TGestionnaireArticlesInitiauxBaseCompetence::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (AVerificationSeule || !b) return;
    const TAiguilleurInitialisationCompetence *aiguilleur = AiguilleurInitialisationCompetence(*b);
    if (!aiguilleur || !aiguilleur->LaCreationDesGrillesEstAutorisee()) return;
    TPtr<IInitialisationCompetences> initialisation;
    // The service is looked for after the dispatcher has agreed, so a base that wants no grids
    // does not report its absence.
    if (!b->TryGetExtension(initialisation)) {
        AjouterErreur(ChargerChaineRessourceTraduite(NetLienSocle_RS_ServiceAbsent));
        return;
    }
    Essayer([&] {
        // The import yields no single row number, unlike the creation of one row, hence the 0u.
        initialisation->ImporterGrillesInitiales();
        return 0u;
    });
}

TNetXi *TInstanciateurLienSocle::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetLienSocle>(), TXiLienSocle::ClassType(),
                                      QStringLiteral("LIENSOCLE"), TypeVersion{2017, 0, 0, 0},
                                      ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiLienSocle::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxBaseCompetence>(
                                             ABase.BaseXi(), QStringLiteral("LIENSOCLE")));
    return net;
}
