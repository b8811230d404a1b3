/*
 * Routes simple messages to whichever handler is currently on top of a stack. The free functions
 * look the stack up in the extension registry, the stack forwards the arguments unchanged to its
 * last handler, and a callback handler passes them on to a std::function. Where no one can answer,
 * a default comes back instead of an error, so callers need no test for a program without a user
 * interface.
 */
#include "core/objets/MessageSimple.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ThreadPrincipal.h"

TPileGestionMessageSimple::TPileGestionMessageSimple(const TPtr<IGestionMessageSimple> &APremiere)
    : TObjetInterfacable(true) {
    // An empty reference is not stored, so the stack then starts with no handler.
    if (APremiere) FPile.append(APremiere);
}

int32_t TPileGestionMessageSimple::Afficher(bool AAfficher, const QString &AMessage,
                                            const QString &ATitre, uint8_t AGenre,
                                            uint16_t ABoutons, QObject *AProprietaire,
                                            uint8_t AOption1, uint8_t AOption2, uint8_t AOption3,
                                            uint8_t AOption4) {
    // With no handler the answer is yes (6), the same as when no stack is registered.
    if (FPile.isEmpty()) return ReponseMessageOui;
    // The handler may pop itself while it shows the message.
    const TPtr<IGestionMessageSimple> sommet = FPile.last();
    return sommet->Afficher(AAfficher, AMessage, ATitre, AGenre, ABoutons, AProprietaire, AOption1,
                            AOption2, AOption3, AOption4);
}

int32_t TPileGestionMessageSimple::AfficherAvecDelai(const QString &AMessage, const QString &ATitre,
                                                     uint32_t ADelai, uint8_t AGenre,
                                                     uint16_t ABoutons, uint8_t AOption1,
                                                     uint8_t AOption2, uint8_t AOption3) {
    // An empty stack answers 0 here, unlike Afficher, which answers 6.
    if (FPile.isEmpty()) return 0;
    // A counted copy, for the same reason as in Afficher: the handler must outlive its own removal
    // from the stack.
    const TPtr<IGestionMessageSimple> sommet = FPile.last();
    return sommet->AfficherAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, AOption1, AOption2,
                                     AOption3);
}

// AGestion must not be empty: the display methods call through the top entry without testing it.
void TPileGestionMessageSimple::Empiler(const TPtr<IGestionMessageSimple> &AGestion) {
    FPile.append(AGestion);
}

void TPileGestionMessageSimple::Depiler() {
    // Popping an empty stack does nothing; removeLast itself requires an element.
    if (!FPile.isEmpty()) FPile.removeLast();
}

void TPileGestionMessageSimple::Destroy() {
    // The handlers are released before the inherited Destroy runs, while this object is still
    // complete.
    FPile.clear();
    TObjetInterfacable::Destroy();
}

TGestionMessageSimpleCallback::TGestionMessageSimpleCallback(
    TCallbackAfficher AAfficher, TCallbackAfficherAvecDelai AAfficherAvecDelai, bool AOption)
    : TObjetInterfacable(true), FAfficher(std::move(AAfficher)),
      FAfficherAvecDelai(std::move(AAfficherAvecDelai)), FOption(AOption) {}

int32_t TGestionMessageSimpleCallback::Afficher(bool AAfficher, const QString &AMessage,
                                                const QString &ATitre, uint8_t AGenre,
                                                uint16_t ABoutons, QObject *AProprietaire,
                                                uint8_t AOption1, uint8_t AOption2,
                                                uint8_t AOption3, uint8_t AOption4) {
    // Calling an empty std::function would throw std::bad_function_call, so a missing callback
    // gives the default answer.
    if (!FAfficher) return ReponseMessageOui;
    return FAfficher(AAfficher, AMessage, ATitre, AGenre, ABoutons, AProprietaire, AOption1,
                     AOption2, AOption3, AOption4);
}

int32_t TGestionMessageSimpleCallback::AfficherAvecDelai(const QString &AMessage,
                                                         const QString &ATitre, uint32_t ADelai,
                                                         uint8_t AGenre, uint16_t ABoutons,
                                                         uint8_t AOption1, uint8_t AOption2,
                                                         uint8_t AOption3) {
    if (FAfficherAvecDelai)
        FAfficherAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, AOption1, AOption2,
                           AOption3);
    // The callback returns nothing, so the answer is 0 whether or not it was called.
    return 0;
}

namespace {
TPtr<IPileGestionMessageSimple> PileMessages() {
    TPtr<IPileGestionMessageSimple> pile;
    // The thread is tested first because the registry raises when used off the main thread; here
    // that case becomes an empty reference. The result of the look-up can be ignored, as a failed
    // one leaves pile empty.
    if (EstThreadPrincipal()) TryGetExtension(pile);
    return pile;
}
} // namespace

int32_t AfficherMessageSimple(bool AAfficher, const QString &AMessage, const QString &ATitre,
                              uint8_t AGenre, uint16_t ABoutons, QObject *AProprietaire,
                              uint8_t AOption1, uint8_t AOption2, uint8_t AOption3,
                              uint8_t AOption4) {
    // This reference keeps the stack alive for the whole call, even if it is removed from the
    // registry while the message is displayed.
    const TPtr<IPileGestionMessageSimple> pile = PileMessages();
    if (!pile) return ReponseMessageOui;
    return pile->Afficher(AAfficher, AMessage, ATitre, AGenre, ABoutons, AProprietaire, AOption1,
                          AOption2, AOption3, AOption4);
}

int32_t AfficherMessageSimpleAvecDelai(const QString &AMessage, const QString &ATitre,
                                       uint32_t ADelai, uint8_t AGenre, uint16_t ABoutons,
                                       uint8_t AOption1, uint8_t AOption2, uint8_t AOption3) {
    const TPtr<IPileGestionMessageSimple> pile = PileMessages();
    // No stack gives 6 here, whereas a registered but empty stack gives 0.
    if (!pile) return ReponseMessageOui;
    return pile->AfficherAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, AOption1, AOption2,
                                   AOption3);
}

// Kind 1 with the yes and no buttons (0x1 | 0x2 = 0x3). The answer is also 6 when nothing could be
// shown, so a caller cannot tell a real yes from the default and must accept going ahead in that
// case.
int32_t MessageSimpleQuestion(const QString &AMessage, const QString &ATitre, bool AOption) {
    return AfficherMessageSimple(true, AMessage, ATitre, 1, BoutonMessageOui | BoutonMessageNon,
                                 nullptr, false, true, 0, AOption);
}

// Kind 0 with the OK button alone; the answer is dropped. AOption travels as the fourth option, as
// 0 or 1.
void MessageSimpleInformation(const QString &AMessage, const QString &ATitre, bool AOption) {
    AfficherMessageSimple(true, AMessage, ATitre, 0, BoutonMessageOK, nullptr, false, true, 0,
                          AOption);
}

// Kind 3 with an empty title, which reaches the handler as it is.
void MessageSimpleErreur(const QString &AMessage, bool AOption) {
    AfficherMessageSimple(true, AMessage, QString(), 3, BoutonMessageOK, nullptr, false, true, 0,
                          AOption);
}

// Differs from MessageSimpleErreur only in passing the caller's title.
void MessageSimpleErreurAvecTitre(const QString &AMessage, const QString &ATitre, bool AOption) {
    AfficherMessageSimple(true, AMessage, ATitre, 3, BoutonMessageOK, nullptr, false, true, 0,
                          AOption);
}
