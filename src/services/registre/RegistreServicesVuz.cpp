#include "services/registre/RegistreServicesVuz.h"

#include "school/base/BaseViVur.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QHash>

TAV_RESSOURCE(RegistreServicesVuz, RS_PublieDeuxFois_SSS,
              "Le service %s publie l'interface %s, déjà publiée par %s")

namespace {

// Every client-kind bit: the list hands back every proxy it holds.
constexpr uint32_t TousLesGenres = 0xFFFFFFFFu;

// The extension entries of the base's last set-up, kept in the base's object dictionary
// so that the release step withdraws exactly them.
class TContratsServicesVuz : public TObjetInterfacable {
    TAV_CLASSE(TContratsServicesVuz, TObjetInterfacable)
public:
    TContratsServicesVuz() : TObjetInterfacable(false) {}
    QList<TGUID> Guids;
};

TContratsServicesVuz *Contrats(TBaseViVur &ABase) { return ABase.Get<TContratsServicesVuz>(true); }

struct TPublication {
    IProxyServiceInvocable *Proxy;
    QString Classe;
};

// Records what AClasse published since the last call; a GUID of the run whose proxy changed
// was published again.
void Relever(const TListeProxiesServicesInvocables &AListe, const QString &AClasse,
             QHash<TGUID, TPublication> &APublies) {
    for (const TPtr<IProxyServiceInvocable> &p : AListe.TableauProxies(TousLesGenres)) {
        const TGUID guid = p->GetGuidService();
        const auto it = APublies.constFind(guid);
        if (it == APublies.constEnd()) {
            APublies.insert(guid, {p.get(), AClasse});
            continue;
        }
        if (it->Proxy != p.get())
            throw EServicePublieDeuxFois_GraveNePasIgnorer(
                Format(ChargerChaineRessourceTraduite(RegistreServicesVuz_RS_PublieDeuxFois_SSS),
                       AClasse, guid.VersTexte(), it->Classe));
    }
}

void RetirerContrats(TBaseViVur &ABase, const QList<TGUID> &AGuids) {
    TDictionnaireExtensions &d = ABase.DictionnaireExtensions();
    for (const TGUID &g : AGuids) {
        TPtr<IInterface> o;
        if (d.TryGetNonType(g, o.AdresseSortie())) d.SupprimerExtension(g);
    }
}

} // namespace

QStringList ServicesVuzEnAttente() {
    QStringList r;
    for (const TLigneServiceVuz &l : LignesServicesVuz())
        if (!l.Fabrique) r.append(QString::fromLatin1(l.Classe));
    return r;
}

void InstancierServicesVuz(IInterlocuteur &AInterlocuteur, TBaseViVur &ABase) {
    InstancierServicesVuz(AInterlocuteur, ABase, LignesServicesVuz());
}

void InstancierServicesVuz(IInterlocuteur &AInterlocuteur, TBaseViVur &ABase,
                           const QList<TLigneServiceVuz> &ALignes) {
    TListeProxiesServicesInvocables *liste = AInterlocuteur.GetListeProxies();
    RetirerServicesVuz(ABase);
    auto *contrats = new TContratsServicesVuz();
    contrats->AfterConstruction();
    ABase.EnregistrerObjet(TContratsServicesVuz::ClassType(), contrats, true);
    try {
        // What stands in the list before the run (the proxies-management service).
        QHash<TGUID, TPublication> publies;
        Relever(*liste, QStringLiteral("l'interlocuteur"), publies);
        for (const TLigneServiceVuz &l : ALignes) {
            if (!l.Fabrique) continue;
            const QString classe = QString::fromLatin1(l.Classe);
            l.Fabrique(liste, &ABase);
            Relever(*liste, classe, publies);
            for (const TGUID &g : l.Contrats) {
                TPtr<IInterface> service;
                if (!liste->TryGetServiceDeGuid(g, service)) continue;
                ABase.DictionnaireExtensions().AjouterExtension(g, service);
                contrats->Guids.append(g);
            }
        }
    } catch (...) {
        // A base that failed to open must not offer some services and not others.
        RetirerServicesVuz(ABase);
        AInterlocuteur.Activer(false);
        liste->Vider();
        throw;
    }
}

void RetirerServicesVuz(TBaseViVur &ABase) {
    TContratsServicesVuz *c = Contrats(ABase);
    if (!c) return;
    RetirerContrats(ABase, c->Guids);
    ABase.DeEnregistrerObjet(TContratsServicesVuz::ClassType(), true);
}
