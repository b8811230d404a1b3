/*
 * Defines the contract for showing simple messages and the two handlers that implement it, a stack
 * and a set of callbacks. The stack is itself a handler, so the free functions speak to it as they
 * would to a single one, and pushing or popping changes who answers without touching the callers.
 * Answers and button sets are plain integers shared by all of these calls.
 */
#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QString>
#include <functional>

// Only pointers to it pass through here, so a declaration is enough.
class QObject;

// Answers use the dialog result numbers: 1 OK, 2 cancel, 6 yes.
constexpr int32_t ReponseMessageOK = 1;
constexpr int32_t ReponseMessageAnnuler = 2;
// Also the default of Afficher when there is no handler or callback to ask.
constexpr int32_t ReponseMessageOui = 6;

// Button set: bit 0 yes, bit 1 no, bit 2 cancel, bit 3 OK.
constexpr uint16_t BoutonMessageOui = 0x1;
constexpr uint16_t BoutonMessageNon = 0x2;
// Each button has its own bit, so sets are built with |: yes, no and cancel together make 0x1 |
// 0x2 | 0x4 = 0x7.
constexpr uint16_t BoutonMessageAnnuler = 0x4;
constexpr uint16_t BoutonMessageOK = 0x8;

struct IGestionMessageSimple : IInterface {
    TAV_GUID("{3C9EB178-A947-4DB7-B2C9-E63A70DA222F}")
    // With AAfficher false the handler answers its default without showing anything. The
    // kind and the options mean what the handler makes of them.
    virtual int32_t Afficher(bool AAfficher, const QString &AMessage, const QString &ATitre,
                             uint8_t AGenre, uint16_t ABoutons, QObject *AProprietaire,
                             uint8_t AOption1, uint8_t AOption2, uint8_t AOption3,
                             uint8_t AOption4) = 0;
    // Has neither AAfficher nor an owner. ADelai is handed down unchanged, so its unit is the
    // handler's affair.
    virtual int32_t AfficherAvecDelai(const QString &AMessage, const QString &ATitre,
                                      uint32_t ADelai, uint8_t AGenre, uint16_t ABoutons,
                                      uint8_t AOption1, uint8_t AOption2, uint8_t AOption3) = 0;
    virtual bool GetOption() = 0;
};

// Being a handler too, a stack can be pushed onto another stack. Its own GUID hides the inherited
// IID, so a look-up for this type asks for a stack and not for just any handler.
struct IPileGestionMessageSimple : IGestionMessageSimple {
    TAV_GUID("{97CEEC16-CA09-4623-A7CD-ADE90C247157}")
    virtual void Empiler(const TPtr<IGestionMessageSimple> &AGestion) = 0;
    // Removes the top whoever pushed it, so each Empiler must be paired with one Depiler in
    // reverse order.
    virtual void Depiler() = 0;
};

// The stack of handlers registered in the extension registry; only its top is asked.
class TPileGestionMessageSimple : public TObjetInterfacable, public IPileGestionMessageSimple {
    // Both interfaces are listed because each has its own GUID, although one derives from the
    // other.
    TAV_INTERFACES(TPileGestionMessageSimple, TObjetInterfacable, IGestionMessageSimple,
                   IPileGestionMessageSimple)
public:
    // Without an argument the stack starts empty and answers by default until Empiler is called.
    explicit TPileGestionMessageSimple(const TPtr<IGestionMessageSimple> &APremiere = {});

    int32_t Afficher(bool AAfficher, const QString &AMessage, const QString &ATitre, uint8_t AGenre,
                     uint16_t ABoutons, QObject *AProprietaire, uint8_t AOption1, uint8_t AOption2,
                     uint8_t AOption3, uint8_t AOption4) override;
    int32_t AfficherAvecDelai(const QString &AMessage, const QString &ATitre, uint32_t ADelai,
                              uint8_t AGenre, uint16_t ABoutons, uint8_t AOption1, uint8_t AOption2,
                              uint8_t AOption3) override;
    // A fixed answer: the option of the top handler is not consulted.
    bool GetOption() override { return false; }
    void Empiler(const TPtr<IGestionMessageSimple> &AGestion) override;
    void Depiler() override;
    void Destroy() override;

private:
    // The last element is the top. The references are counted, so a handler stays alive at least
    // as long as it is on the stack.
    QList<TPtr<IGestionMessageSimple>> FPile;
};

// A handler that answers through callbacks (tests, programs without windows).
class TGestionMessageSimpleCallback : public TObjetInterfacable, public IGestionMessageSimple {
    TAV_INTERFACES(TGestionMessageSimpleCallback, TObjetInterfacable, IGestionMessageSimple)
public:
    using TCallbackAfficher =
        std::function<int32_t(bool, const QString &, const QString &, uint8_t, uint16_t, QObject *,
                              uint8_t, uint8_t, uint8_t, uint8_t)>;
    using TCallbackAfficherAvecDelai = std::function<void(
        const QString &, const QString &, uint32_t, uint8_t, uint16_t, uint8_t, uint8_t, uint8_t)>;

    // Either callback may be empty; the matching method then returns its default, 6 for Afficher
    // and 0 for AfficherAvecDelai.
    TGestionMessageSimpleCallback(TCallbackAfficher AAfficher,
                                  TCallbackAfficherAvecDelai AAfficherAvecDelai, bool AOption);

    int32_t Afficher(bool AAfficher, const QString &AMessage, const QString &ATitre, uint8_t AGenre,
                     uint16_t ABoutons, QObject *AProprietaire, uint8_t AOption1, uint8_t AOption2,
                     uint8_t AOption3, uint8_t AOption4) override;
    int32_t AfficherAvecDelai(const QString &AMessage, const QString &ATitre, uint32_t ADelai,
                              uint8_t AGenre, uint16_t ABoutons, uint8_t AOption1, uint8_t AOption2,
                              uint8_t AOption3) override;
    bool GetOption() override { return FOption; }

private:
    TCallbackAfficher FAfficher;
    // Returns void, unlike FAfficher, so it cannot influence the answer.
    TCallbackAfficherAvecDelai FAfficherAvecDelai;
    // Set at construction and read through GetOption; it is not mixed into the options passed to
    // the callbacks.
    bool FOption;
};

// Hands the message to the top handler of the registered stack. With no stack, or off
// the main thread, nothing is shown and the answer is 6.
int32_t AfficherMessageSimple(bool AAfficher, const QString &AMessage, const QString &ATitre,
                              uint8_t AGenre, uint16_t ABoutons, QObject *AProprietaire,
                              uint8_t AOption1, uint8_t AOption2, uint8_t AOption3,
                              uint8_t AOption4);
// Follows the same path as AfficherMessageSimple, including the answer 6 with no stack or off the
// main thread.
int32_t AfficherMessageSimpleAvecDelai(const QString &AMessage, const QString &ATitre,
                                       uint32_t ADelai, uint8_t AGenre, uint16_t ABoutons,
                                       uint8_t AOption1, uint8_t AOption2, uint8_t AOption3);

// The result is a dialog number and not a boolean: compare it with ReponseMessageOui, since other
// answers such as cancel (2) are nonzero too.
int32_t MessageSimpleQuestion(const QString &AMessage, const QString &ATitre, bool AOption = false);
// Returns nothing, so a caller cannot learn whether the message was really shown.
void MessageSimpleInformation(const QString &AMessage, const QString &ATitre, bool AOption = false);
void MessageSimpleErreur(const QString &AMessage, bool AOption = false);
void MessageSimpleErreurAvecTitre(const QString &AMessage, const QString &ATitre,
                                  bool AOption = false);
