#include "stored/communication/NetEtiquetteMessage.h"

#include "stored/contrats/ServiceEtiquetteMessage.h"
#include "stored/socle/ChoixForme.h"

#include "school/base/BaseViVur.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetEtiquetteMessage, RS_GenreIndividu, "IndividuAuteur")
TAV_RESSOURCE(NetEtiquetteMessage, RS_AbreviationAvant2017, "Z")

namespace {

// The owners a label of the messaging may have besides the administration.
constexpr TEnsembleGenresVuz KGenresProprietaires =
    GenresVuz(GIA_Personnel, GIA_Professeur, GIA_Responsable, GIA_Eleve);

} // namespace

const TReferenceGenreVuz<TypeEtiquetteMessage, TypeNetEtiquetteMessage>
    TDescriptionNetEtiquetteMessage::Genres[1] = {
        {&TypeEtiquetteMessage::NumeroIndividu, &TypeNetEtiquetteMessage::IdentIndividu,
         &GenreDeVuz<TypeEtiquetteMessage, &TypeEtiquetteMessage::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>, KGenresProprietaires,
         &NetEtiquetteMessage_RS_GenreIndividu, true, false, true}};

const TReferenceGenreVuz<TypeEtiquetteMessage, TypeNetEtiquetteMessageAvant2017>
    TDescriptionNetEtiquetteMessageAvant2017::Genres[1] = {
        {&TypeEtiquetteMessage::NumeroIndividu, &TypeNetEtiquetteMessageAvant2017::IdentIndividu,
         &GenreDeVuz<TypeEtiquetteMessage, &TypeEtiquetteMessage::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>, KGenresProprietaires,
         &NetEtiquetteMessage_RS_GenreIndividu, true, false, true}};

void TDescriptionNetEtiquetteMessageAvant2017::CopierValeurs(
    const TypeNetEtiquetteMessageAvant2017 &ADe, TypeEtiquetteMessage &AVers) {
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Libelle = ADe.Libelle;
    AVers.GenreIndividu = ADe.GenreIndividu;
    AVers.Couleur = 0;
    AVers.Abreviation = ChargerChaineRessourceTraduite(NetEtiquetteMessage_RS_AbreviationAvant2017);
}

void TGestionnaireArticlesInitiauxEtiquetteMessage::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiEtiquetteMessage) return;
    TXiEtiquetteMessage &etiquettes = *b->XiEtiquetteMessage;
    for (int o = OCEM_Pre_Reception; o <= OCEM_Pre_Signalement; ++o) {
        const auto origine = TypeOrigineCreationEtiquetteMessage(o);
        const QString libelle = LibelleEtiquettePredefinie(origine);
        uint32_t n = etiquettes.NumeroEtiquetteDOrigine(origine, 0, GIA_Administratif);
        if (n == 0 && !AVerificationSeule) {
            if (const uint32_t homonyme =
                    etiquettes.NumeroEtiquetteDeLibelle(0, GIA_Administratif, libelle))
                Essayer([&] {
                    // The label's service deletion: its filings first, then the label.
                    if (b->XiRelationEtiquettePossessionMessage)
                        b->XiRelationEtiquettePossessionMessage->Supprimer(
                            b->XiRelationEtiquettePossessionMessage->RelationsDeLEtiquette(
                                homonyme));
                    etiquettes.Supprimer({homonyme});
                    return homonyme;
                });
            n = Essayer([&] {
                TypeEtiquetteMessage e = etiquettes.Defaut();
                e.OrigineCreation = origine;
                e.Libelle = libelle;
                e.NumeroIndividu = 0;
                e.GenreIndividu = GIA_Administratif;
                return etiquettes.Creer(e);
            });
        }
        if (n != 0) etiquettes.EnregistrerEtiquettePredefinie(n);
    }
}

void TGestionnaireArticlesInitiauxEtiquetteMessage::ApresCreationArticlesInitiaux(uint32_t) {
    TBaseViVur *b = BaseViVur();
    TPtr<IServiceEtiquetteMessage> service;
    // Without the service the examples wait for it: they are samples, and a base read before
    // it exists gets them at its next reading.
    if (!b || !b->TryGetExtension(service)) return;
    const std::pair<TXiClientServeur_ *, TypeGenreIndividuAuteur> proprietaires[] = {
        {b->XiPersonnel, GIA_Personnel}, {b->XiProfesseur, GIA_Professeur}};
    for (const auto &[table, genre] : proprietaires) {
        if (!table) continue;
        for (const uint32_t n : table->TousLesNumeros())
            Essayer([&, genre = genre] {
                service->CreerArticlesExemples(n, genre);
                return n;
            });
    }
}

TNetXi *TInstanciateurEtiquetteMessage::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017}, ClasseNetXi<TNetEtiquetteMessageAvant2017>()}},
                     ClasseNetXi<TNetEtiquetteMessage>()),
        TXiEtiquetteMessage::ClassType(), QStringLiteral("ETIQUETTEMESSAGE"),
        TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiEtiquetteMessage::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxEtiquetteMessage>(
                                             ABase.BaseXi(), QStringLiteral("ETIQUETTEMESSAGE")));
    return net;
}
