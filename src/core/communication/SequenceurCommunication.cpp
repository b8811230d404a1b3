/*
 * Runs channels over an attachment point: opens them, keeps them read, sends data and tells the
 * subscriber what happens. Each asynchronous step is a parameter object registered before it
 * starts; its Terminer calls the matching Traiter method, which may launch the next step, so an
 * opening leads to a read and a read to another. FCanaux is the shared record of channels in use.
 * The subscriber may close a channel while being told of it, hence the checks of that list after
 * handing over a new channel or data.
 */
#include "core/communication/SequenceurCommunication.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Exceptions.h"

#include <QtEndian>

#include <exception>

TAV_RESSOURCE(SequenceurCommunication, RS_PointDAttacheVerrouille,
              "Impossible d'accéder aux mêmes canaux de communication depuis plusieurs threads.")
TAV_RESSOURCE(SequenceurCommunication, RS_CommunicationImpossible,
              "Communication impossible (0x%0:.8x) : %1:s")
TAV_RESSOURCE(SequenceurCommunication, RS_FinIncorrecte,
              "La communication ne s'est pas terminée correctement (0x%0:.8x) : %1:s")
TAV_RESSOURCE(SequenceurCommunication, RS_SignalementInattendu,
              "Signalement inattendu de fin d'opération overlapped")
TAV_RESSOURCE(SequenceurCommunication, RS_ErreurConnexion, "Erreur de connexion (0x%0:.8x) : %1:s")
TAV_RESSOURCE(SequenceurCommunication, RS_ErreurLecture,
              "Erreur de lecture (ReadFile, 0x%0:.8x) : %1:s")
TAV_RESSOURCE(SequenceurCommunication, RS_NombreOctetsIncorrect,
              "Le nombre d'octets reçus n'est pas correct.")
TAV_RESSOURCE(SequenceurCommunication, RS_EnteteIncorrecte, "Entête de message incorrect.")
TAV_RESSOURCE(SequenceurCommunication, RS_CanalFerme,
              "Impossible d'accéder à un canal de communication fermé.")
TAV_RESSOURCE(SequenceurCommunication, RS_ErreurEcriture,
              "Erreur d'écriture (WriteFile, 0x%0:.8x) : %1:s")
TAV_RESSOURCE(SequenceurCommunication, RS_ErreurDeconnexion,
              "Erreur de déconnexion (0x%0:.8x) : %1:s")

namespace {

constexpr int TailleEntete = 16;
// 0xA0 then "OrlekNt", read as one little-endian 64-bit number.
constexpr uint64_t Marqueur = 0x744E6B656C724F00ull | 0xA0u;
// The header holds the length multiplied by this factor, so a field that does not divide evenly
// reveals a wrong header. Ten bytes give 32151993540; even INT32_MAX bytes give about 6.9e18,
// which fits in 64 bits.
constexpr uint64_t FacteurLongueur = 3215199354ull;

QString Texte(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

int Descripteur(THandleCanal ACanal) { return ACanal == CanalAucun ? -1 : int(ACanal); }

} // namespace

// --- Operations ---

TParamOuvertureCanal::TParamOuvertureCanal(TSequenceurCommunication *ASequenceur)
    : TParamCommunication(ASequenceur, CanalAucun), FTampon(TailleLectureCanal, '\0') {}

void TParamOuvertureCanal::Terminer(uint32_t ACode, uint32_t) {
    FSequenceur->TraiterOuverture(FCanal, FTampon, ACode);
}

// FDejaRecu is taken from FDonnees, not from the moved argument, so FDonnees must be declared
// before it in the class. The new read goes after the bytes already received.
TParamReadFile::TParamReadFile(TSequenceurCommunication *ASequenceur, THandleCanal ACanal,
                               QByteArray ADejaRecu, uint32_t ATaille)
    : TParamCommunication(ASequenceur, ACanal), FDonnees(std::move(ADejaRecu)),
      FDejaRecu(FDonnees.size()), FTaille(ATaille) {
    // Left uninitialised: only what a read brings is ever looked at, and a large read costs
    // the pages it fills.
    FDonnees.resize(FDejaRecu + qsizetype(ATaille));
}

void TParamReadFile::Terminer(uint32_t ACode, uint32_t ANbOctets) {
    FSequenceur->TraiterLecture(FCanal, FDonnees, FDejaRecu, FTaille, ACode, ANbOctets);
}

void TParamWriteFile::Terminer(uint32_t ACode, uint32_t) {
    FSequenceur->TraiterEcriture(FCanal, ACode, FIdEchange);
}

// --- TSequenceurCommunication ---

TSequenceurCommunication::TSequenceurCommunication(
    const TPtr<IPointDAttacheCanauxCommunication> &APointDAttache,
    const TPtr<IAbonneSequenceurCommunication> &AAbonne, bool AEncapsulerMessagesEnModeFlux,
    uint32_t ATailleMaximaleMessage)
    : FAbonne(AAbonne), FPointDAttache(APointDAttache),
      FModeMessage(APointDAttache->EstModeMessage()),
      FTailleMaximaleMessage(ATailleMaximaleMessage) {
    // Message mode keeps message boundaries by itself, so the request for framing is ignored
    // there.
    FEncapsulerMessages = AEncapsulerMessagesEnModeFlux && !FModeMessage;
    SetTailleMaximaleMessage(ATailleMaximaleMessage);
    // The exchange tests and takes the lock in one step. When it was already held, the constructor
    // throws, the destructor does not run, and the lock stays with its holder.
    if (FPointDAttache->EchangerVerrouille(true))
        throw Exception(Texte(SequenceurCommunication_RS_PointDAttacheVerrouille));
    FVerrouPris = true;
}

TSequenceurCommunication::~TSequenceurCommunication() {
    if (FVerrouPris) FPointDAttache->SetVerrouille(false);
}

void TSequenceurCommunication::SignalerErreur(THandleCanal ACanal, const QString &ATexte,
                                              bool AFermer) {
    // The subscriber hears the reason before the closing itself. Should it close the channel
    // during this call, the FermerCanal below merely reports a closed channel.
    FAbonne->TraiterErreur(ACanal, ATexte);
    if (AFermer) FermerCanal(ACanal, true);
}

void TSequenceurCommunication::Initialiser() {
    const uint32_t code = FPointDAttache->Initialiser(this);
    if (code != CodeSucces) {
        // After this failure no opening is launched and TraiterFinInitialisation is not called.
        FAbonne->TraiterErreur(
            CanalAucun, FormaterErreurCommunication(
                            Texte(SequenceurCommunication_RS_CommunicationImpossible), code));
        return;
    }
    // Two openings are started, and each one that yields a channel launches its successor in
    // TraiterOuverture, which keeps the number waiting constant while they succeed.
    LancerOuvertureCanal();
    LancerOuvertureCanal();
    FAbonne->TraiterFinInitialisation();
}

void TSequenceurCommunication::Finaliser() {
    std::exception_ptr erreur;
    try {
        FermerTousCanaux(true);
    } catch (...) {
        // Kept until the attachment point has been finalised too, then raised again; otherwise a
        // failed closing would skip that step.
        erreur = std::current_exception();
    }
    const uint32_t code = FPointDAttache->Finaliser();
    if (code != CodeSucces)
        FAbonne->TraiterErreur(
            CanalAucun,
            FormaterErreurCommunication(Texte(SequenceurCommunication_RS_FinIncorrecte), code));
    if (erreur) std::rethrow_exception(erreur);
}

void TSequenceurCommunication::DemanderEnvoiDonnees(THandleCanal ACanal, const QByteArray &ADonnees,
                                                    int32_t AIdEchange) {
    EnvoyerDonnees(ACanal, ADonnees, AIdEchange);
}

void TSequenceurCommunication::DemanderDiffusionParametre(THandleCanal ACanal,
                                                          const TPtr<IInterface> &AParametre) {
    FAbonne->TraiterDiffusionParametre(ACanal, AParametre);
}

void TSequenceurCommunication::DemanderFermetureCanal(THandleCanal ACanal, const QString &ARaison) {
    SignalerErreur(ACanal, ARaison, true);
}

// Without force, a channel with an operation that prevents closing stays open.
void TSequenceurCommunication::DemanderArret(bool AForcerFermeture) {
    FermerTousCanaux(AForcerFermeture);
}

void TSequenceurCommunication::TraiterOverlappedInconnu(TOverlapped *, uint32_t, uint32_t) {
    FAbonne->TraiterTrace(Texte(SequenceurCommunication_RS_SignalementInattendu));
}

void TSequenceurCommunication::LancerOuvertureCanal() {
    auto *param = new TParamOuvertureCanal(this);
    AjouterParamOperation(param);
    THandleCanal canal = CanalAucun;
    // The immediate result is stored in the parameter object rather than handled here.
    param->FCodeDebut = FPointDAttache->OuvrirCanal(this, param, param->FTampon, canal);
    if (canal != CanalAucun) {
        // Terminer passes on FCanal, which is set only here, so the completion must not run from
        // inside OuvrirCanal. A channel still connecting is listed as well, which lets
        // FermerTousCanaux reach it.
        param->FCanal = canal;
        FCanaux.append(canal);
    }
}

void TSequenceurCommunication::TraiterOuverture(THandleCanal ACanal, const QByteArray &ATampon,
                                                uint32_t ACode) {
    // A failed opening is not launched again. The error is reported without a channel, as the
    // subscriber has not yet been told of this one.
    if (ACode != CodeSucces) {
        SignalerErreur(
            CanalAucun,
            FormaterErreurCommunication(Texte(SequenceurCommunication_RS_ErreurConnexion), ACode),
            false);
        if (ACanal != CanalAucun) FermerCanal(ACanal, true);
        return;
    }
    // Success without a channel means that the attachment point has no more to offer; launching
    // another opening here would repeat without end.
    if (ACanal == CanalAucun) return;
    // The next opening starts before this channel is validated, so a refused peer does not stop
    // others from connecting.
    LancerOuvertureCanal();
    if (!FPointDAttache->ValiderCanal(ACanal, ATampon)) {
        // A refused channel goes quietly: the subscriber was not told of its opening, so it hears
        // neither an error nor a closing.
        FCanaux.removeOne(ACanal);
        FPointDAttache->FermerCanal(ACanal);
        return;
    }
    FAbonne->TraiterOuvertureCanal(ACanal);
    // The subscriber may have closed it.
    if (FCanaux.contains(ACanal)) LancerLecture(ACanal, QByteArray(), TailleLectureCanal);
}

void TSequenceurCommunication::LancerLecture(THandleCanal ACanal, QByteArray ADejaRecu,
                                             uint32_t ATaille) {
    auto *param = new TParamReadFile(this, ACanal, std::move(ADejaRecu), ATaille);
    AjouterParamOperation(param);
    param->FCodeDebut =
        ReadFile(param, Descripteur(ACanal), param->Tampon(), ATaille, FModeMessage);
}

void TSequenceurCommunication::TraiterLecture(THandleCanal ACanal, QByteArray &ADonnees,
                                              qsizetype ADejaRecu, uint32_t ATaille, uint32_t ACode,
                                              uint32_t ANbOctets) {
    // The peer has gone.
    if ((ACode == CodeSucces && ANbOctets == 0) || ACode == CodeAucunProcessus ||
        ACode == CodeTubeBrise) {
        // A departure is a normal end: the subscriber gets the closing without an error.
        FermerCanal(ACanal, true);
        return;
    }
    if (ACode == CodeDonneesInvalides) {
        SignalerErreur(ACanal, Texte(SequenceurCommunication_RS_EnteteIncorrecte), true);
        return;
    }
    if (ACode != CodeSucces && ACode != CodeDonneesSupplementaires) {
        SignalerErreur(
            ACanal,
            FormaterErreurCommunication(Texte(SequenceurCommunication_RS_ErreurLecture), ACode),
            true);
        return;
    }
    if (ANbOctets > ATaille) {
        SignalerErreur(ACanal, Texte(SequenceurCommunication_RS_NombreOctetsIncorrect), true);
        return;
    }
    QByteArray donnees = std::move(ADonnees);
    // The buffer was sized for a full read, so the unused tail is cut off. With 100 bytes already
    // held and a 50-byte read that brought 20, 120 remain; when the code says more data follows,
    // the read filled its buffer and all 150 remain.
    donnees.truncate(ADejaRecu +
                     qsizetype(ACode == CodeDonneesSupplementaires ? ATaille : ANbOctets));
    // Neither a message-mode read nor a stream accumulates beyond the limit.
    if (uint64_t(donnees.size()) > uint64_t(FTailleMaximaleMessage) + TailleEntete) {
        SignalerErreur(ACanal, Texte(SequenceurCommunication_RS_EnteteIncorrecte), true);
        return;
    }
    // When more data follows, nothing is delivered yet: the part received is kept and another read
    // of the same size is launched.
    uint32_t tailleSuivante = ATaille;
    if (ACode == CodeSucces) {
        if (FEncapsulerMessages) {
            QByteArray message;
            bool incorrecte = false;
            // One read may bring several messages or only part of one. Each whole message is
            // delivered in turn; an incomplete one stays in donnees, and Decapsuler sets how much
            // to read next.
            while (
                Decapsuler(donnees, tailleSuivante, message, incorrecte, FTailleMaximaleMessage)) {
                FAbonne->TraiterReceptionDonnees(ACanal, message);
                if (!FCanaux.contains(ACanal)) return;
            }
            if (incorrecte) {
                SignalerErreur(ACanal, Texte(SequenceurCommunication_RS_EnteteIncorrecte), true);
                return;
            }
        } else {
            FAbonne->TraiterReceptionDonnees(ACanal, donnees);
            if (!FCanaux.contains(ACanal)) return;
        }
    }
    // A large message's storage goes with it, not with the channel.
    if (donnees.isEmpty()) donnees = QByteArray();
    // Launched only after this read has been handled, so a channel has one read pending at a time
    // and its data is handled in order.
    LancerLecture(ACanal, std::move(donnees), tailleSuivante);
}

void TSequenceurCommunication::Encapsuler(QByteArray &ADonnees) {
    char entete[TailleEntete];
    qToLittleEndian<uint64_t>(Marqueur, entete);
    // The size is widened to 64 bits before the multiplication, which would overflow 32 bits from
    // two bytes up.
    qToLittleEndian<uint64_t>(uint64_t(ADonnees.size()) * FacteurLongueur, entete + 8);
    ADonnees.prepend(entete, TailleEntete);
}

bool TSequenceurCommunication::Decapsuler(QByteArray &ADonnees, uint32_t &ATailleSuivante,
                                          QByteArray &AMessage, bool &AEnteteIncorrecte,
                                          uint32_t ATailleMaximale) {
    AMessage.clear();
    AEnteteIncorrecte = false;
    if (ADonnees.size() <= TailleEntete) return false;
    const uint64_t marqueur = qFromLittleEndian<uint64_t>(ADonnees.constData());
    const uint64_t champ = qFromLittleEndian<uint64_t>(ADonnees.constData() + 8);
    const uint64_t n = champ / FacteurLongueur;
    // The length is checked before it sizes a read, so a corrupt header cannot ask for a huge
    // buffer.
    if (marqueur != Marqueur || champ % FacteurLongueur != 0 || n > uint64_t(INT32_MAX) ||
        n > ATailleMaximale) {
        AEnteteIncorrecte = true;
        return false;
    }
    // Counts the bytes still to come, header included: for n = 100 with 50 bytes held, 100 - 50 +
    // 16 = 66. The next read is that figure rounded up to whole multiples of TailleLectureCanal.
    const int64_t manquant = int64_t(n) - int64_t(ADonnees.size()) + TailleEntete;
    if (manquant > 0) {
        ATailleSuivante = uint32_t((uint64_t(manquant) + TailleLectureCanal - 1) /
                                   TailleLectureCanal * TailleLectureCanal);
        return false;
    }
    if (ADonnees.size() == TailleEntete + qsizetype(n)) {
        // The whole data is the message: it keeps the storage.
        AMessage = std::move(ADonnees);
        AMessage.remove(0, TailleEntete);
        ADonnees = QByteArray();
    } else {
        // Bytes beyond this message belong to the next one and are moved to the front, where the
        // caller's loop looks for a header.
        AMessage = ADonnees.mid(TailleEntete, qsizetype(n));
        ADonnees.remove(0, TailleEntete + qsizetype(n));
    }
    ATailleSuivante = TailleLectureCanal;
    return true;
}

void TSequenceurCommunication::EnvoyerDonnees(THandleCanal ACanal, QByteArray ADonnees,
                                              int32_t AIdEchange) {
    if (!FCanaux.contains(ACanal)) {
        SignalerErreur(ACanal, Texte(SequenceurCommunication_RS_CanalFerme), false);
        return;
    }
    // ADonnees is a by-value copy, so adding the header leaves the sender's bytes alone.
    if (FEncapsulerMessages) Encapsuler(ADonnees);
    auto *param = new TParamWriteFile(this, ACanal, std::move(ADonnees), AIdEchange);
    AjouterParamOperation(param);
    // The pointer is taken from the parameter object, which holds the bytes while the write is
    // pending; ADonnees has been moved from by now.
    param->FCodeDebut = WriteFile(param, Descripteur(ACanal), param->FDonnees.constData(),
                                  uint32_t(param->FDonnees.size()));
}

void TSequenceurCommunication::TraiterEcriture(THandleCanal ACanal, uint32_t ACode,
                                               int32_t AIdEchange) {
    // A write failure closes the channel, except for an invalid handle, where there is no usable
    // descriptor left to close.
    if (ACode != CodeSucces) {
        SignalerErreur(
            ACanal,
            FormaterErreurCommunication(Texte(SequenceurCommunication_RS_ErreurEcriture), ACode),
            ACode != CodeHandleInvalide);
        return;
    }
    // Identifier 0 marks a send whose completion the subscriber is not told about.
    if (AIdEchange != 0) FAbonne->TraiterEnvoiDonnees(ACanal, AIdEchange);
}

void TSequenceurCommunication::FermerCanal(THandleCanal ACanal, bool AForcer) {
    QList<TParamCommunication *> operations;
    // The dictionary may hold operations of other kinds, and those of other channels; the cast and
    // the comparison keep only the ones to cancel here.
    for (TParamOperationOverlapped *p : DicParamOperations()) {
        auto *c = dynamic_cast<TParamCommunication *>(p);
        if (c && c->FCanal == ACanal) operations.append(c);
    }
    if (!AForcer)
        for (TParamCommunication *c : std::as_const(operations))
            if (c->EmpecheFermetureCanal()) return;
    if (!FCanaux.contains(ACanal)) {
        SignalerErreur(ACanal, Texte(SequenceurCommunication_RS_CanalFerme), false);
        return;
    }
    // Removed before the subscriber is told, so a send or a second closing made from that call
    // finds the channel gone and reports it instead of acting on the descriptor.
    FCanaux.removeOne(ACanal);
    FAbonne->TraiterFermetureCanal(ACanal);
    // Pending operations are cancelled and marked before the descriptor is closed, since the
    // system may give the same number to a new channel. Failures on the way are reported without
    // asking for a closing, which would come back into this method.
    const uint32_t annulation = CancelIo(Descripteur(ACanal));
    if (annulation != CodeSucces)
        SignalerErreur(ACanal,
                       FormaterErreurCommunication(
                           ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
                           annulation, QStringLiteral("CancelIo")),
                       false);
    for (TParamCommunication *c : std::as_const(operations)) c->FOperationAnnulee = true;
    const uint32_t code = FPointDAttache->FermerCanal(ACanal);
    if (code != CodeSucces)
        SignalerErreur(
            ACanal,
            FormaterErreurCommunication(Texte(SequenceurCommunication_RS_ErreurDeconnexion), code),
            false);
}

void TSequenceurCommunication::FermerTousCanaux(bool AForcer) {
    // Works on a copy because FermerCanal shortens FCanaux, and checks each channel again because
    // the subscriber may close others while one is being closed. The last opened goes first.
    const QList<THandleCanal> canaux = FCanaux;
    for (qsizetype i = canaux.size() - 1; i >= 0; --i)
        if (FCanaux.contains(canaux[i])) FermerCanal(canaux[i], AForcer);
}
