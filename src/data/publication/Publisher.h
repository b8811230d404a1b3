#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/Methode.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TPublisher;

// The path of an event: a list of segments, the first naming the channel. A subscriber
// of a path receives every event published on that path or below it, with the whole path.
class TCheminEvenement {
public:
    TCheminEvenement() = default;
    explicit TCheminEvenement(QStringList ASegments) : FSegments(std::move(ASegments)) {}
    explicit TCheminEvenement(const QString &ASegment) : FSegments{ASegment} {}

    const QStringList &Segments() const { return FSegments; }
    bool EstVide() const { return FSegments.isEmpty(); }
    // The path with one more segment.
    TCheminEvenement Plus(const QString &ASegment) const;
    // The first ANombre segments.
    TCheminEvenement Debut(qsizetype ANombre) const {
        return TCheminEvenement(FSegments.first(ANombre));
    }
    // True when this path is AAutre or one of its ancestors.
    bool Contient(const TCheminEvenement &AAutre) const;
    // The key the subscriptions are kept under (segments never hold U+001F).
    QString Cle() const { return FSegments.join(QChar(0x1F)); }

    friend bool operator==(const TCheminEvenement &X, const TCheminEvenement &Y) {
        return X.FSegments == Y.FSegments;
    }

private:
    QStringList FSegments;
};

// What a subscriber of a path receives: the publisher, the whole path of the event, and
// the publisher's argument (borrowed for the call; nil when there is none).
using TypeNotification = void(TPublisher *AEmetteur, const TCheminEvenement &AEvenement,
                              const void *AArgument);
using TypeCallbackNotification = TMethode<TypeNotification>;

// Publish and subscribe by event path. Deliveries go through multi-cast invokers: in
// subscription order, the first exception of a subscriber stops that delivery and reaches
// the publisher.
class TPublisher : public TObjetInterfacable {
    TAV_CLASSE(TPublisher, TObjetInterfacable)
public:
    TPublisher();
    void Destroy() override;

    // Once per path and callback: true when newly added. AOptions is kept for the callers
    // that pass one; no option is defined.
    bool Abonner(const TCheminEvenement &AEvenement, const TypeCallbackNotification &ACallback,
                 uint32_t AOptions = 0);
    // True when it was there.
    bool Desabonner(const TCheminEvenement &AEvenement, const TypeCallbackNotification &ACallback);
    // Every change event of the base: every publication and every table notice.
    bool AbonnerATout(const TypeCallbackNotification &ACallback);
    bool Desabonner(const TypeCallbackNotification &ACallback);

    // Delivers to the subscribers of the path, then of each of its ancestors (nearest first),
    // then to those of every event; nothing when the path or an ancestor is switched off.
    void Notifier(const TCheminEvenement &AEvenement, const void *AArgument = nullptr);
    // The same with an argument handed over: a publication held back keeps it alive until
    // it is delivered.
    void Notifier(const TCheminEvenement &AEvenement, const std::shared_ptr<const void> &AArgument);

    // Counted per path: each switch-off needs its switch-on. A switched-off path and
    // everything below it are not delivered (and not replayed later).
    void ActivationEvenement(const TCheminEvenement &AEvenement, bool AActiver);
    bool EvenementActif(const TCheminEvenement &AEvenement) const;

    // The subscribers of exactly that path.
    int32_t NombreAbonnes(const TCheminEvenement &AEvenement) const;
    bool AAbonnesATout() const { return FTout && FTout->NombreAbonnes() > 0; }

protected:
    // Called for a publication that reaches no subscriber because its path is switched off.
    virtual void SurEvenementDesactive(const TCheminEvenement &AEvenement);
    // True when the publication is held back (not delivered now). APossede: the argument
    // when it was handed over, empty when it is only borrowed.
    virtual bool Retenir(const TCheminEvenement &AEvenement,
                         const std::shared_ptr<const void> &APossede);
    // The delivery itself, without the hold-back test; ATout: also to the every-event
    // subscribers (the publisher's own signals go only to their path).
    void Diffuser(const TCheminEvenement &AEvenement, const void *AArgument, bool ATout);
    // The every-event subscribers alone.
    void DiffuserATout(const TCheminEvenement &AEvenement, const void *AArgument);

private:
    void Publier(const TCheminEvenement &AEvenement, const void *AArgument,
                 const std::shared_ptr<const void> &APossede);
    using TInvocateur = TPtr<IInvocateurMultiple<TypeCallbackNotification>>;
    static TInvocateur NouvelInvocateur();

    QHash<QString, TInvocateur> FAbonnes;
    TInvocateur FTout;
    QHash<QString, int32_t> FDesactivations;
};
