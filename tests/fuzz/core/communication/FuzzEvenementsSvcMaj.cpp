// The entries of the update service's journal: an element whose "metainfo" may name one of
// its events, read back as the journal window does.
//
// Input: the entry as XML text.

#include "core/CibleFuzz.h"

#include "core/communication/EvenementsSvcMaj.h"
#include "core/xml/DomXml.h"

namespace {

// An entry is parsed from text and the event it names is read, written into a fresh element, read
// again and written again; the two messages and the two XML texts must agree. Text that does not
// parse, has no root or names no event ends the input early.
TPtr<INoeudXml> ElementVide() {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    d->loadXML(QStringLiteral("<EVENT/>"));
    return TPtr<INoeudXml>(d->documentElement().get());
}

void Essayer(const QByteArray &AOctets) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    if (!d->loadXML(QString::fromUtf8(AOctets))) return;
    const TPtr<INoeudXml> entree(d->documentElement().get());
    if (!entree) return;
    // The result is dropped: the call is there to run on every entry with a root, including those
    // that give no event.
    MessageEntreeJournal(entree);
    const TPtr<IEvenementJournal> lu = LireEvenementJournal(entree);
    if (!lu) return;
    const QString message = lu->GetMessage();
    const TPtr<INoeudXml> ecrit = ElementVide();
    SansRefus("écriture", [&] { TFSSerialisationXml::SerialiserDansXml(ecrit, lu.get()); });
    const TPtr<IEvenementJournal> relu = LireEvenementJournal(ecrit);
    // This has to precede the next check, which dereferences relu.
    Verifier("l'événement écrit se relit", bool(relu));
    VerifierEgaux("texte de l'événement relu", message, relu->GetMessage());
    // A second empty element, so that nothing from the first writing can mix into the text
    // compared.
    const TPtr<INoeudXml> reecrit = ElementVide();
    TFSSerialisationXml::SerialiserDansXml(reecrit, relu.get());
    VerifierEgaux("événement écrit, relu, écrit", ecrit->xml(), reecrit->xml());
}

QList<QByteArray> Graines() {
    // Besides ordinary events, the seeds hold an exit code that is not a number.
    return {"<EVENT metainfo='TEVENEMENTDEMARRAGE'/>",
            "<EVENT metainfo='TEVENEMENTNOUVELLEVERSION' produit='A' version='2'/>",
            "<EVENT metainfo='TEVENEMENTCHANGOPT' produit='P' majAuto='True' heureFixe='True' "
            "horaire='545'/>",
            "<EVENT metainfo='TEVENEMENTRELSERVNT' servNT='S' statut='SRSW_Echec' "
            "raisonarret='0'/>",
            "<EVENT metainfo='TEVENEMENTECHECKILLPROC' processus='P' exitCode='abc'/>",
            "<EVENT metainfo='TEVENEMENTTELECHARGEMENTLANGUE' natureevenement='1' url='U'/>",
            "<EVENT MESSAGE='m' metainfo='TERREUR'/>"};
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
