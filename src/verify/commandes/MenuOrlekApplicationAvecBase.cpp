/*
 * Runs the database verifier on demand, with or without corrections, and turns its outcome into a
 * title and a message; it also writes the list of service proxies to an XML file. Both
 * verification commands go through Verifier, which gives back either an error object or an
 * exception's text, and they test the text first. The verifier is switched on only when both are
 * empty. The proxy trace is built in memory by TracerProxies, then written to disk in one go.
 */
#include "verify/commandes/MenuOrlekApplicationAvecBase.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyServiceInvocable.h"
#include "core/services/Resultat.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/systeme/CompteurTicks.h"
#include "core/traduction/FormatageResultat.h"
#include "core/xml/FormateurXml.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/Verifiable.h"

#include <QDir>
#include <QFile>

// The texts with %d take the duration in milliseconds, and RS_EcritureImpossible takes the path,
// then the system's reason. A translation must keep these placeholders in the same order.
TAV_RESSOURCE(MenuOrlekApplicationAvecBase, RS_ErreurBase, "Erreur base de données (%d ms)")
TAV_RESSOURCE(MenuOrlekApplicationAvecBase, RS_AucuneErreur,
              "Aucune erreur base de données détectée ! (%d ms)")
TAV_RESSOURCE(MenuOrlekApplicationAvecBase, RS_Correction, "Correction base de données")
TAV_RESSOURCE(MenuOrlekApplicationAvecBase, RS_AucuneCorrection,
              "Aucune correction nécessaire de la base de données !")
TAV_RESSOURCE(MenuOrlekApplicationAvecBase, RS_VerificationInterrompue, "Vérification interrompue")
TAV_RESSOURCE(MenuOrlekApplicationAvecBase, RS_EcritureImpossible,
              "Impossible d'écrire le fichier %s : %s")

namespace {

// 8: a full run; bit 0 adds the corrections.
constexpr uint8_t OptionVerificationManuelle = 8;
// 8 | 1 = 9: the full run bit stays set, so a correction covers what a manual verification covers.
constexpr uint8_t OptionCorrection = OptionVerificationManuelle | 1;

QString Texte(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

// Runs the verifier; nil when nothing was found. An exception is answered as its message.
TPtr<IErreur> Verifier(IVerifiable &AVerificateur, uint8_t AOption, QString &AEchec) {
    // Stays null unless the verifier fills it; after an exception it may hold a partial result,
    // which is why callers look at AEchec before it.
    TPtr<IErreur> erreur;
    try {
        const TPtr<TImplOptionsVerification> options = Creer<TImplOptionsVerification>(AOption);
        AVerificateur.Verifier(erreur, options.get());
    } catch (const std::exception &e) {
        // The project's Exception carries its message as a QString; other standard exceptions give
        // bytes, read here as UTF-8.
        const auto *exc = dynamic_cast<const Exception *>(&e);
        AEchec = exc ? exc->Message() : QString::fromUtf8(e.what());
        // Callers take an empty AEchec to mean that the run ended normally. Without this
        // replacement text, an exception with no message would pass for a clean base and switch
        // the automatic verifier on.
        if (AEchec.isEmpty())
            AEchec = Texte(MenuOrlekApplicationAvecBase_RS_VerificationInterrompue);
    }
    return erreur;
}

QString TexteResultat(const TPtr<IErreur> &AErreur) {
    QString texte;
    FormaterResultat(texte, TPtr<IResultat>(AErreur), 0);
    return texte;
}

} // namespace

bool TMenuOrlekApplicationAvecBase::ActiverDesactiverVerificateurBase(bool ACoche,
                                                                      IVerifiable &AVerificateur) {
    // ACoche is the mark before the click: a checked item (true) gives SetActif(false) and the
    // answer false.
    AVerificateur.SetActif(!ACoche);
    return !ACoche;
}

TypeCompteRenduVerification
TMenuOrlekApplicationAvecBase::VerifierBaseManuellement(IVerifiable &AVerificateur) {
    const uint32_t debut = CompteurTicks();
    QString echec;
    const TPtr<IErreur> erreur = Verifier(AVerificateur, OptionVerificationManuelle, echec);
    // The unsigned difference stays right when the counter wraps: from 4294967290 to 10 gives 16.
    const auto duree = int32_t(CompteurTicks() - debut);
    if (!echec.isEmpty())
        return {Format(Texte(MenuOrlekApplicationAvecBase_RS_ErreurBase), duree), echec};
    if (erreur)
        return {Format(Texte(MenuOrlekApplicationAvecBase_RS_ErreurBase), duree),
                TexteResultat(erreur)};
    // Reached only with neither exception nor error; the returns above leave the verifier's state
    // as it was.
    AVerificateur.SetActif(true);
    return {Format(Texte(MenuOrlekApplicationAvecBase_RS_AucuneErreur), duree), QString()};
}

TypeCompteRenduVerification
TMenuOrlekApplicationAvecBase::CorrigerBase(IVerifiable &AVerificateur) {
    QString echec;
    // Any result, whatever it reports, leaves the automatic verifier as it is; a further run that
    // finds nothing is needed to switch it on.
    const TPtr<IErreur> erreur = Verifier(AVerificateur, OptionCorrection, echec);
    if (!echec.isEmpty()) return {Texte(MenuOrlekApplicationAvecBase_RS_Correction), echec};
    if (erreur) return {Texte(MenuOrlekApplicationAvecBase_RS_Correction), TexteResultat(erreur)};
    AVerificateur.SetActif(true);
    return {Texte(MenuOrlekApplicationAvecBase_RS_AucuneCorrection), QString()};
}

void TracerProxies(const TListeProxiesServicesInvocables &AListe, TFormateurXml &AFormateur,
                   uint32_t AFiltre) {
    // Written even when no proxy passes the filter, so the document keeps its root element. Each
    // start needs its matching end, or the next proxy would be nested in this one.
    AFormateur.WriteStartElement(QStringLiteral("Proxies"));
    for (const TPtr<IProxyServiceInvocable> &proxy : AListe.TableauProxies(AFiltre)) {
        AFormateur.WriteStartElement(QStringLiteral("Proxy"));
        TFSPourTrace::Serialiser(TFSPourTrace::ClassType(), proxy.get(), &AFormateur);
        AFormateur.WriteEndElement();
    }
    AFormateur.WriteEndElement();
}

QString TracerProxiesDansDossier(const TListeProxiesServicesInvocables &AListe,
                                 const QString &ADossier) {
    // No stream is supplied, and the cast below is unchecked: it holds only as long as a writer
    // created this way writes to a TMemoryStream.
    const auto formateur = CreerPossede<TFormateurXml>(nullptr, false);
    TracerProxies(AListe, *formateur, TousTypesClients);
    const QByteArray &octets = static_cast<TMemoryStream *>(formateur->GetStream())->Octets();
    const QString chemin = QDir(ADossier).filePath(QStringLiteral("TraceInvocationServices.xml"));
    QFile fichier(chemin);
    // The tests run in order and stop at the first failure, so errorString() describes that step.
    // The flush is part of the test because QFile buffers its writes: a full disk may show up only
    // there.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(octets) != octets.size() || !fichier.flush())
        throw Exception(Format(Texte(MenuOrlekApplicationAvecBase_RS_EcritureImpossible), chemin,
                               fichier.errorString()));
    return chemin;
}
