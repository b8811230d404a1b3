/*
 * Runs the whole operations on InfoBase documents: duplicating, exporting, importing, comparing,
 * rewriting and placing. Each pairs a TInfoBaseXMLTav, which carries the parameters, with a
 * TCorrespondanceBaseXML, which carries the containers, both made by the generator. The parameters
 * are attached with SetInfoBase and loaded before the containers are read or added. Failures met
 * while writing to a base may be held in the correspondence, so callers must check for them after
 * the write.
 */
#include "services/infobase/CommandesInfoBase.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurCours.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"

#include "calc/pilotage/LancerCalcul.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/types/DateEffet.h"

#include "data/transactions/TransactionBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QBuffer>
#include <QIODevice>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(CommandesInfoBase, RS_SansInfoBase, "l'élément « InfoBase » est attendu")
TAV_RESSOURCE(CommandesInfoBase, RS_EchecEcriture, "écriture refusée : %s %d")

namespace {

// Keeps the document with the two elements used from it. After Charger or Nouveau, InfoBase is
// set.
struct TDocumentLu {
    TPtr<IDocumentXml> Document;
    TPtr<IElementXml> Racine;
    TPtr<IElementXml> InfoBase;
};

// Reads from the device's current position to its end. A document with no "InfoBase" directly
// under its root is refused here, so callers use d.InfoBase without testing it.
TDocumentLu Charger(QIODevice &AEntree) {
    TDocumentLu d;
    d.Document = ChargerDocumentInfoBase(AEntree.readAll());
    d.Racine = d.Document->documentElement();
    NoeudFils(d.InfoBase, false, false, u"InfoBase"_s, d.Racine);
    if (!d.InfoBase)
        LeverDocumentInvalide(ChargerChaineRessourceTraduite(CommandesInfoBase_RS_SansInfoBase));
    return d;
}

// A new document: its root named by the generator, an "InfoBase" child first.
TDocumentLu Nouveau(TGenerateurCorrespondance &AGenerateur) {
    TDocumentLu d;
    d.Document = CreerDocumentXml();
    d.Racine = d.Document->createElement(AGenerateur.GetNoeudRacine());
    d.Document->appendChild(d.Racine);
    d.InfoBase = d.Document->createElement(u"InfoBase"_s);
    d.Racine->appendChild(d.InfoBase);
    return d;
}

void Enregistrer(const TDocumentLu &ADocument, QIODevice &ASortie) {
    ASortie.write(ADocument.Document->saveToBytes(u"UTF-8"_s, false));
}

// The failure the writing pass captured, raised.
void LeverEchecCapture(const TCorrespondanceBaseXML &ACorrespondance) {
    // Returns quietly when nothing was captured, which lets callers run it after a write without a
    // test of their own.
    if (!ACorrespondance.HasException()) return;
    const TExceptionInfoBase &e = ACorrespondance.ExceptionCapturee();
    LeverDocumentInvalide(Format(ChargerChaineRessourceTraduite(CommandesInfoBase_RS_EchecEcriture),
                                 e.FType, int64_t(e.FNum)));
}

// Written into the base in one transaction, taken back whole on a failure.
void EcrireDansLaBase(TCorrespondanceBaseXML &ACorrespondance, TBaseViVur &ABase,
                      const QString &APrefixe) {
    const TPtr<ITransactionBase> transaction = ABase.DebuterTransaction(false);
    try {
        ACorrespondance.EcrireBase(ABase, APrefixe);
        // EcrireBase can return normally with a failure held inside. Raising it within the try
        // sends it down the same rollback as a thrown one.
        LeverEchecCapture(ACorrespondance);
    } catch (...) {
        transaction->Rollback();
        throw;
    }
    // Placed after the try, so an exception from Commit itself does not lead to a call to
    // Rollback.
    transaction->Commit();
}

// Copies a document through the object model without writing to a base, and takes ownership of the
// correspondence, whose kind decides what the containers become.
void Reecrire(QIODevice &AEntree, QIODevice &ASortie, TGenerateurCorrespondance &AGenerateur,
              std::unique_ptr<TCorrespondanceBaseXML> ACorrespondance) {
    const TDocumentLu entree = Charger(AEntree);
    const TDocumentLu sortie = Nouveau(AGenerateur);
    std::unique_ptr<TInfoBaseXMLTav> infos = AGenerateur.GenererInfoBase();
    ACorrespondance->SetInfoBase(infos.get());
    infos->LireXML(entree.InfoBase);
    infos->EcrireXML(sortie.InfoBase);
    ACorrespondance->LireXML(entree.Racine);
    ACorrespondance->EcrireXML(sortie.Racine);
    // The correspondence was given a plain pointer to infos. As a parameter it would otherwise be
    // destroyed after that local, so it is released first.
    ACorrespondance.reset();
    // Output comes last: a refused input or a failed conversion leaves ASortie unwritten.
    Enregistrer(sortie, ASortie);
}

} // namespace

void DupliquerSelection(const QString &AType, const TypeEnsembleCardinal &ANumeros,
                        TGenerateurCorrespondance &AGenerateur,
                        TypeOptionsCorrespondanceTav AOptions) {
    // The generator must already have an open base, as the pointer is dereferenced at once. The
    // same holds for the export and import below.
    TBaseViVur &base = *AGenerateur.BaseXi();
    std::unique_ptr<TCorrespondanceBaseXML> c = AGenerateur.GenererParOptions(AOptions);
    std::unique_ptr<TInfoBaseXMLTav> infos = AGenerateur.GenererInfoBase();
    c->SetInfoBase(infos.get());
    infos->LireBase(base);
    // The selection is read into memory before the transaction starts, then written back to the
    // same base with the "_" prefix.
    c->AjouterElements(base, AType, ANumeros.GetItems());
    EcrireDansLaBase(*c, base, u"_"_s);
}

void EnregistrerSelectionXML(const QString &AType, const TypeEnsembleCardinal &ANumeros,
                             QIODevice &ASortie, TGenerateurCorrespondance &AGenerateur,
                             std::optional<TypeOptionsCorrespondanceTav> AOptions) {
    TBaseViVur &base = *AGenerateur.BaseXi();
    // Without explicit options, the generator's normal reading correspondence is used.
    std::unique_ptr<TCorrespondanceBaseXML> c =
        AOptions ? AGenerateur.GenererParOptions(*AOptions) : AGenerateur.GenererLectureNormale();
    const TDocumentLu sortie = Nouveau(AGenerateur);
    std::unique_ptr<TInfoBaseXMLTav> infos = AGenerateur.GenererInfoBase();
    c->SetInfoBase(infos.get());
    infos->LireBase(base);
    infos->EcrireXML(sortie.InfoBase);
    c->AjouterElements(base, AType, ANumeros.GetItems());
    c->EcrireXML(sortie.Racine);
    c.reset();
    Enregistrer(sortie, ASortie);
}

// False means that no base could be made. On true the new base is left open in the generator, and
// closing it is up to the caller.
bool CreerBaseDepuisXML(QIODevice &AEntree, const QString &ANomFichier,
                        TGenerateurCorrespondanceTav &AGenerateur) {
    std::unique_ptr<TInfoBaseXMLTav> infos = AGenerateur.GenererInfoBase();
    const TDocumentLu entree = Charger(AEntree);
    std::unique_ptr<TCorrespondanceBaseXML> c = AGenerateur.GenererLectureNormale();
    c->SetInfoBase(infos.get());
    infos->LireXML(entree.InfoBase);
    c->LireXML(entree.Racine);
    TBaseViVur *base = AGenerateur.CreerBaseDepuisDocument(*c, *infos, ANomFichier);
    if (!base) return false;
    if (c->HasException()) {
        // Closed before raising, because the exception denies the caller its usual chance to do
        // so. The failure is held by c and can still be read afterwards.
        AGenerateur.FermerBase();
        LeverEchecCapture(*c);
    }
    return true;
}

void ImporterXML(QIODevice &AEntree, TGenerateurCorrespondance &AGenerateur) {
    TBaseViVur &base = *AGenerateur.BaseXi();
    // Loaded ahead of the transaction, so an unreadable document is refused before the base is
    // touched.
    const TDocumentLu entree = Charger(AEntree);
    std::unique_ptr<TCorrespondanceBaseXML> c = AGenerateur.GenererEcritureNormale();
    std::unique_ptr<TInfoBaseXMLTav> infos = AGenerateur.GenererInfoBase();
    c->SetInfoBase(infos.get());
    // The open base's own parameters, not the document's: their calendars and sites are
    // those its containers are written against.
    infos->LireBase(base);
    c->LireXML(entree.Racine);
    EcrireDansLaBase(*c, base, u"_"_s);
}

// Builds a base from the document, then compares what is read back from that base (s, lus) with
// what the document held (d, document). If no base can be made, the answer is true and AErreurs
// stays empty.
bool ComparerXMLEtBase(QIODevice &AEntree, const QString &ANomFichier,
                       TGenerateurCorrespondanceTav &AGenerateur,
                       TypeOptionsCorrespondanceTav AOptions, TDynErreurAbs &AErreurs) {
    AErreurs.clear();
    std::unique_ptr<TCorrespondanceBaseXML> s = AGenerateur.GenererParOptions(AOptions);
    std::unique_ptr<TInfoBaseXMLTav> lus = AGenerateur.GenererInfoBase();
    s->SetInfoBase(lus.get());
    // The document's side carries the diagnostics when they are compared: without them, the
    // comparison of a course's secondary containers could never be equal.
    std::unique_ptr<TCorrespondanceBaseXML> d =
        AGenerateur.GenererParOptions(OptionsEcritureNormale | (AOptions & InfoDiagnostiques));
    std::unique_ptr<TInfoBaseXMLTav> document = AGenerateur.GenererInfoBase();
    d->SetInfoBase(document.get());
    const TDocumentLu entree = Charger(AEntree);
    document->LireXML(entree.InfoBase);
    d->LireXML(entree.Racine);
    TBaseViVur *base = AGenerateur.CreerBaseDepuisDocument(*d, *document, ANomFichier);
    if (!base) return true;
    LeverEchecCapture(*d);
    bool egal = true;
    lus->LireBase(*base);
    // A difference in parameters adds no entry to AErreurs, so the answer can be false with an
    // empty list.
    if (!lus->ComparerParametres(*document)) egal = false;
    const TDynErreurAbs erreurs = s->ComparerCorrespondance(*d, *base);
    if (!erreurs.isEmpty()) {
        egal = false;
        AErreurs = erreurs;
    }
    return egal;
}

// This and AnonymiserXML share every step of Reecrire and differ in the correspondence they hand
// over.
void RelireEtReecrireXML(QIODevice &AEntree, QIODevice &ASortie,
                         TGenerateurCorrespondance &AGenerateur) {
    Reecrire(AEntree, ASortie, AGenerateur, AGenerateur.GenererEcritureNormale());
}

void AnonymiserXML(QIODevice &AEntree, QIODevice &ASortie, TGenerateurCorrespondance &AGenerateur) {
    Reecrire(AEntree, ASortie, AGenerateur, AGenerateur.GenererXMLAnonyme());
}

// True means that the failure showed again, or that no base could be made; false means that the
// write went through. The base is not closed here, so the caller must call FermerBase before
// trying again.
bool CreerBaseEtSelectionnerErreurs(QIODevice &AEntree, const QString &ANomFichier,
                                    QIODevice &ASortie, TGenerateurCorrespondanceTav &AGenerateur,
                                    bool AMelanger, uint32_t ASemence) {
    std::unique_ptr<TInfoBaseXMLTav> infos = AGenerateur.GenererInfoBase();
    const TDocumentLu entree = Charger(AEntree);
    std::unique_ptr<TCorrespondanceBaseXML> c = AGenerateur.GenererLectureNormale();
    c->SetInfoBase(infos.get());
    const TDocumentLu sortie = Nouveau(AGenerateur);
    infos->LireXML(entree.InfoBase);
    c->LireXML(entree.Racine);
    // Nothing has been sent to ASortie at this point, and that empty output lets a caller tell
    // this case from a reproduced failure.
    if (!AGenerateur.CreerBaseDepuisDocument(*c, *infos, ANomFichier)) return true;
    if (!c->HasException()) return false;
    infos->EcrireXML(sortie.InfoBase);
    c->EcrireEchecXML(sortie.Racine, AMelanger, ASemence);
    Enregistrer(sortie, ASortie);
    return true;
}

// Narrows a failing document by repeated attempts. courant is the next one to try; dernier is the
// latest one seen to fail, or the input if none has. Say D0 fails and yields D1: dernier is D0 and
// courant D1. If D1 then passes, the search returns to D0 with another seed.
bool SelectionnerAPartirDErreur(QIODevice &AEntree, const QString &ANomFichier, QIODevice &ASortie,
                                int32_t ATentatives, TGenerateurCorrespondanceTav &AGenerateur) {
    // Rewinds so that the whole document is read wherever the device stood, which requires a
    // device that can seek.
    AEntree.seek(0);
    QByteArray dernier = AEntree.readAll();
    QByteArray courant = dernier;
    for (int32_t a = 0; a < ATentatives; ++a) {
        QBuffer entree(&courant);
        entree.open(QIODevice::ReadOnly);
        QByteArray suivant;
        QBuffer sortie(&suivant);
        sortie.open(QIODevice::WriteOnly);
        // The attempt number is the seed, so going back to the same document does not repeat the
        // same shuffle. The last attempt runs without shuffling.
        const bool echec = CreerBaseEtSelectionnerErreurs(entree, ANomFichier, sortie, AGenerateur,
                                                          a != ATentatives - 1, uint32_t(a));
        // The buffers work directly on courant and suivant, so they are closed before those arrays
        // are reassigned.
        entree.close();
        sortie.close();
        // An attempt that could make no base writes nothing: the current document stays.
        if (echec && !suivant.isEmpty()) {
            dernier = courant;
            courant = suivant;
        } else if (!echec) {
            courant = dernier;
        }
        // The attempt leaves its base open, and the next one uses the same file name.
        AGenerateur.FermerBase();
    }
    // dernier is written rather than courant, which may be a reduced document not yet tried. With
    // no attempts at all, the input comes out unchanged.
    ASortie.write(dernier);
    return true;
}

bool ExporterCoursDeBaseXML(const QString &ANomFichier, QIODevice &ASortie,
                            TGenerateurCorrespondance &AGenerateur) {
    // The false answer means that the base did not open, in which case nothing is written and
    // there is nothing to close.
    if (!AGenerateur.OuvrirBase(ANomFichier)) return false;
    EnregistrerSelectionXML(TConteneurCours::NomNoeudXML(),
                            AGenerateur.ListeRessources(TConteneurCours::NomNoeudXML()), ASortie,
                            AGenerateur);
    AGenerateur.FermerBase();
    return true;
}

bool PlacerDocumentEtEcrirePlacements(QIODevice &AEntree, QIODevice &ASortie,
                                      TGenerateurCorrespondanceTav &AGenerateur) {
    // False covers the case where no base was made; a failure captured while filling it arrives as
    // an exception instead.
    if (!CreerBaseDepuisXML(AEntree, QString(), AGenerateur)) return false;
    // The new base is ready to calculate, as the end of a base read leaves it.
    TBaseViVur &base = *AGenerateur.BaseCreee();
    // The document's courses are the ones to place: the driver places the extracted ones.
    base.XiCours->SetEstExtraitTous(true);
    LancerCalculSauvegardeCourants(base, TypeDateEffet::MakeAnnuelAction, nullptr, 0);
    // A second generator, set on the calculated base with the same factory, lists and exports the
    // courses, so the output is read after the calculation rather than from the input document.
    TGenerateurCorrespondanceTav placee(&base, AGenerateur.Fabrique());
    EnregistrerSelectionXML(TConteneurCours::NomNoeudXML(),
                            placee.ListeRessources(TConteneurCours::NomNoeudXML()), ASortie,
                            placee);
    return true;
}
