#pragma once

#include "data/publication/PublisherStd.h"

#include <QString>

class TObjetInterfacable;

// The publications of the parameter blocks. A block's event is named "PARAMBASE", then
// the block's class name, then the kind's text when the kind is not 0, then the suffix;
// it is a one-segment path, delivered like any other (also while the base's table
// notices are suspended).
class TPublisherParametresBase : public TPublisherStd {
    TAV_CLASSE(TPublisherParametresBase, TPublisherStd)
public:
    TPublisherParametresBase() = default;

    // "NotifGenerique", "AvantCreation" ... "ApresSuppression"; empty beyond 6.
    static QString TexteGenreNotification(TypeOperation AGenre);
    static QString NomEvenementParametreBase(const TObjetInterfacable *ABloc, TypeOperation AGenre,
                                             const QString &ASuffixe);
    static TCheminEvenement EvenementParametreBase(const TObjetInterfacable *ABloc,
                                                   TypeOperation AGenre, const QString &ASuffixe) {
        return TCheminEvenement(NomEvenementParametreBase(ABloc, AGenre, ASuffixe));
    }

    // AArgument: the address of the new value.
    void NotifierParametreBase(const TObjetInterfacable *ABloc, TypeOperation AGenre,
                               const QString &ASuffixe, const void *AArgument);
    // Subscribes (AAbonner) or unsubscribes the callback under the same name; true when
    // the subscription changed.
    bool GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification &ACallback,
                                        const TObjetInterfacable *ABloc, const QString &ASuffixe,
                                        TypeOperation AGenre);
};
