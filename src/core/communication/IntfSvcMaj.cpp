/*
 * Stores the client's update settings as one XML element, reads them back, and registers the
 * declarations the update service's interfaces need. Writer and reader share the names declared
 * first and walk the options by ordinal, so a change to the enumeration must be matched in the
 * attribute table. The reader expects what the writer puts there, each attribute included.
 */
#include "core/communication/IntfSvcMaj.h"

#include "core/communication/ErreursSvcMaj.h"
#include "core/communication/EvenementsSvcMaj.h"
#include "core/texte/Conversions.h"
#include "core/xml/DomXml.h"
#include "core/xml/XMLUtils.h"

namespace {

const QString NomElement = QStringLiteral("TypeParamClientSvcMajV1");
// One attribute per option, by ordinal.
const QString AttributsOptions[] = {QStringLiteral("MajAutomatique"),
                                    QStringLiteral("MajHeureFixe"),
                                    QStringLiteral("MajDerniereVersion")};
const QString AttributHeure = QStringLiteral("HeureMaj");
const QString AttributDemarrage = QStringLiteral("MajDemarrage");

// The text has to remain one that TexteEnBooleen accepts, since LireParamClientSvcMaj converts
// these attributes with it.
QString Booleen(bool AValeur) { return AValeur ? QStringLiteral("-1") : QStringLiteral("0"); }

} // namespace

void EcrireParamClientSvcMaj(const TypeParamClientSvcMaj &AParam, const TPtr<INoeudXml> &AParent) {
    TPtr<INoeudXml> element = AParent->selectSingleNode(NomElement);
    if (!element)
        element = AParent->appendChild(
            TPtr<INoeudXml>(AParent->ownerDocument()->createElement(NomElement).get()));
    // Options that are off are written too, because the reader converts every attribute. With only
    // osmMajHeureFixe (ordinal 1) set, the three values are "0", "-1", "0".
    for (uint8_t o = osmMajAutomatique; o <= osmDerniereVersion; ++o)
        EcrireAttribut(element, AttributsOptions[o],
                       Booleen(AParam.Options.Contient(TypeOptionSvcMaj(o))));
    EcrireAttribut(element, AttributHeure, QString::number(AParam.HeureMaj));
    EcrireAttribut(element, AttributDemarrage, Booleen(AParam.MajDemarrage));
}

bool LireParamClientSvcMaj(TypeParamClientSvcMaj &AParam, const TPtr<INoeudXml> &AParent) {
    const TPtr<INoeudXml> element = AParent->selectSingleNode(NomElement);
    if (!element) return false;
    // Filled apart and copied at the end, so a conversion that raises midway leaves no half-read
    // settings.
    TypeParamClientSvcMaj lu;
    for (uint8_t o = osmMajAutomatique; o <= osmDerniereVersion; ++o)
        if (TexteEnBooleen(LireAttribut(element, AttributsOptions[o])))
            lu.Options.Inclure(TypeOptionSvcMaj(o));
    lu.HeureMaj = TexteEnInt32(LireAttribut(element, AttributHeure));
    lu.MajDemarrage = TexteEnBooleen(LireAttribut(element, AttributDemarrage));
    AParam = lu;
    return true;
}

void DeclarerIntfSvcMaj() {
    DeclarerErreursSvcMaj();
    DeclarerEvenementsSvcMaj();
    DeclarerInterfaceDecrite<INotifClientSvcMaj>();
    DeclarerInterfaceDecrite<IServiceClientSvcMaj>();
    DeclarerInterfaceDecrite<IServiceServeurSvcMaj>();
}
