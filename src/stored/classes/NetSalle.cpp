/*
 * Reads rooms from three stored layouts, writes them in the current one and looks after the
 * reserved unnamed room. The version of the base decides the layout when the table is created;
 * each layout's conversion then goes through one common reading and adds what is its own. The
 * instantiator also attaches the action that receives partner identifiers and declares the manager
 * that gives the room table its reserved number.
 */
#include "stored/classes/NetSalle.h"

#include "stored/socle/ActionRecuperationIdPartenaire.h"
#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// The fields every layout has; the site not required.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeSalle &AArticle) {
    // The table comes in as a parameter because this is a free function: it gives access to the
    // base and is the origin passed along with errors.
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    // The older layouts' unsigned count, bit for bit.
    AArticle.NombreDOccurences = int32_t(ANet.NombreDOccurences);
    AArticle.Capacite = ANet.Capacite;
    AArticle.NumeroSite =
        TraduireIdentEnNumero(b ? b->XiSite : nullptr, ANet.IdentSite, false, &ATable, AErreurs);
    AArticle.Infos = ANet.Infos;
}

} // namespace

void TNetSalle::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSalle &ANet,
                                   TypeSalle &AArticle, uint8_t) {
    // The current layout's count is already signed, so the cast in the common reading leaves it as
    // it is; in an older layout, 4294967295 becomes -1.
    LireCommun(*this, AErreurs, ANet, AArticle);
    TBaseViVur *b = BaseViVur();
    AArticle.NumeroCoordonnees = TraduireIdentEnNumero(
        b ? b->XiCoordonnees : nullptr, ANet.IdentCoordonnees, false, this, AErreurs);
}

void TNetSalle::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSalle &AArticle,
                                 TypeNetSalle &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.NombreDOccurences = AArticle.NombreDOccurences;
    ANet.Capacite = AArticle.Capacite;
    // The site and the contact details are both optional (false), matching the reading, so a room
    // may be stored with neither.
    ANet.IdentSite =
        TraduireNumeroEnIdent(b ? b->XiSite : nullptr, AArticle.NumeroSite, false, this, AErreurs);
    ANet.Infos = AArticle.Infos;
    ANet.IdentCoordonnees = TraduireNumeroEnIdent(
        b ? b->XiCoordonnees : nullptr, AArticle.NumeroCoordonnees, false, this, AErreurs);
}

void TNetSalleAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetSalleAvant2017 &ANet, TypeSalle &AArticle,
                                            uint8_t) {
    // This layout has no contact details, and NumeroCoordonnees is left as it was in the article
    // received.
    LireCommun(*this, AErreurs, ANet, AArticle);
}

void TNetSalleAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetSalleAvant27_0_0 &ANet,
                                              TypeSalle &AArticle, uint8_t) {
    // The manager's address is not kept; the partner identifier goes to the table's action
    // (files of 25 and 26), else it is dropped.
    LireCommun(*this, AErreurs, ANet, AArticle);
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Salle);
}

void TGestionnaireArticlesInitiauxSalle::CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiSalle) return;
    TXiSalle &salles = *b->XiSalle;
    // A result of 0 stands for no such room and is what allows the creation below.
    uint32_t n = salles.NumeroSalleDeNom(QString());
    if (!n && !AVerificationSeule)
        // The row operation of the room service's creation by name. A refusal is an error of
        // the reading; the table then says 0 and the reading goes on.
        n = Essayer([&salles] {
            TypeSalle salle;
            // Fills the whole record before the name is set, so that the name given here is the
            // one that remains.
            salles.ValeursParDefautDe(salle);
            salle.Nom = QString();
            return salles.Creer(salle);
        });
    // Set on every path past the first test, checking included, so the table does not keep an
    // earlier number when the room is absent.
    salles.SetNumeroSalleVide(n);
}

TNetXi *TInstanciateurSalle::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // A base of version 26 is below both bounds and needs the layout of the first, 27; version 30
    // is below 2017 only and takes the second; 2017 and later take the current layout. The empty
    // minimum version sets no threshold, and the last argument turns encryption on from 2017.
    TNetXi *net = ABase.CreerNetTable(ChoisirForme(version,
                                                   {{{27}, ClasseNetXi<TNetSalleAvant27_0_0>()},
                                                    {{2017}, ClasseNetXi<TNetSalleAvant2017>()}},
                                                   ClasseNetXi<TNetSalle>()),
                                      TXiSalle::ClassType(), QStringLiteral("SALLE"), TypeVersion{},
                                      ATaille, AOption, !(version < TypeVersion{2017}));
    // Attached to the table itself, where the conversion of the oldest layout sends the partner
    // identifier of each row it reads.
    if (net) AttacherActionIdPartenaire(ABase, net);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiSalle::ClassType(),
        Creer<TGestionnaireArticlesInitiauxSalle>(ABase.BaseXi(), QStringLiteral("SALLE")));
    return net;
}
