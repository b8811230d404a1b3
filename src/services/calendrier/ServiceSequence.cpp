/*
 * Writes sequence rows straight to their table and registers the proxy through which the four
 * operations are invoked. A call takes the caller's record or builds one from the table's
 * defaults, then passes it on with no transaction of its own. Serialisers are attached by method
 * and parameter name, so a parameter renamed in the interface macro must be renamed in
 * DefinirProxies as well.
 */
#include "services/calendrier/ServiceSequence.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceSequence::DefinirProxies() {
    TXiClientServeur_ *sequences = BaseViVur()->XiSequence;
    const auto info = InfoServiceInvocableAuto<IServiceSequence>();
    // AArticle chooses what travels: a whole sequence record, or a row number of the same table.
    const auto lier = [&](const char *AMethode, const char *AParametre, bool AArticle) {
        const auto methode = info->GetMethodeDeNom(QString::fromLatin1(AMethode));
        const QString chemin = QString::fromLatin1(AParametre);
        if (AArticle)
            methode->AffecterSerialisateurParametre(
                chemin, ::Creer<TSerialisateurParametreArticle>(sequences));
        else
            methode->AffecterSerialisateurParametre(
                chemin, ::Creer<TSerialisateurNumeroArticle>(sequences));
    };
    lier("CreerSurModele", "ASequence", true);
    lier("CreerSurModele", "ANumeroCree", false);
    lier("Creer", "ANumeroCree", false);
    lier("Modifier", "ANumeroSequence", false);
    lier("Modifier", "ASequence", true);
    lier("Supprimer", "ANumeroSequence", false);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceSequence::CreerSurModele(TypeSequence &ASequence, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiSequence->Creer(ASequence);
}

void TServiceSequence::Creer(const QString &ACode, uint32_t APlaceDebut, uint32_t ADuree,
                             uint32_t &ANumeroCree) {
    TXiSequence &sequences = *BaseViVur()->XiSequence;
    // Starting from the defaults leaves the fields the caller does not give at the table's values.
    TypeSequence s = sequences.Defaut();
    s.CodeSequence = ACode;
    s.PlaceDebut = APlaceDebut;
    s.DureeSequence = ADuree;
    ANumeroCree = sequences.Creer(s);
}

void TServiceSequence::Modifier(uint32_t ANumeroSequence, TypeSequence &ASequence) {
    TXiSequence &sequences = *BaseViVur()->XiSequence;
    // Read before the write: afterwards the row holds the caller's record and its former
    // identifier could not be recovered.
    ASequence.Ident = sequences.GetExistant(ANumeroSequence).Ident;
    sequences.Modifier(ANumeroSequence, ASequence);
}

void TServiceSequence::Supprimer(uint32_t ANumeroSequence) {
    TXiSequence &sequences = *BaseViVur()->XiSequence;
    // Checked first, so an unknown number is reported here and the deletion is not attempted.
    sequences.VerifierExistence(ANumeroSequence, false);
    sequences.Supprimer({ANumeroSequence});
}
