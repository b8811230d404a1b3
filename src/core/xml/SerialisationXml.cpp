/*
 * Stores an object in an XML node under the name of its class, and rebuilds it from that name.
 * Writing puts the name in an attribute, then lets the object add its own content to the node.
 * Reading follows the same path backwards: name, meta-information, new instance, then the instance
 * fills itself from the node.
 */
#include "core/xml/SerialisationXml.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/xml/XMLUtils.h"

namespace {

const QString AttributMetaInfo = QStringLiteral("metainfo");

template <class I> TPtr<I> Exiger(IInterface *AObjet) {
    TPtr<I> i;
    if (!Supports(AObjet, i)) LeverInterfaceNonSupportee();
    return i;
}

} // namespace

void TFSSerialisationXml::SerialiserDansXml(const TPtr<INoeudXml> &ANoeud, IInterface *AObjet) {
    if (!AObjet) return;
    {
        // The section covers the lookup of the name and closes with the block, before the object's
        // own writing code runs.
        TSectionMetaInfo section;
        const TPtr<IMetaInfoClasse> metaInfo =
            Exiger<IAvecMetaInfoClasse>(AObjet)->GetMetaInfoClasse();
        EcrireAttribut(ANoeud, AttributMetaInfo, metaInfo->GetNom());
    }
    Exiger<IFSSerialisableXml>(AObjet)->SerialiserDansXml(ANoeud);
}

TPtr<IInterface> TFSSerialisationXml::DeserialiserDepuisXml(const TPtr<INoeudXml> &ANoeud) {
    const QString nom = LireAttribut(ANoeud, AttributMetaInfo);
    if (nom.isEmpty()) return nullptr;
    TPtr<IInterface> objet;
    {
        TSectionMetaInfo section;
        const TPtr<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
        if (!metaInfo) LeverMetaInfoManquante(nom);
        TPtr<IInstanciateur> instanciateur;
        if (!Supports(metaInfo, instanciateur)) LeverPasDInstanciateur(metaInfo->GetNom());
        // Only creation happens inside the section; the object reads its content after it has
        // closed.
        objet = instanciateur->InstancierInterface();
    }
    Exiger<IFSSerialisableXml>(objet.get())->DeserialiserDepuisXml(ANoeud);
    return objet;
}

void DeclarerInterfacesSerialisationXml() {
    TSingletonMetaInfo::GetMetaInfo(IFSSerialisableXml::IID, QStringLiteral("IFSSerialisableXml"));
}
