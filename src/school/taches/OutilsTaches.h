#pragma once

#include "core/services/Methode.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TCheminEvenement;
class TParametresBase;
class TPublisher;

// One entry of the application's events journal, when it has one.
void JournaliserEvenement(const QString &ACategorie, int32_t AStatut, const QString &AMessage);

// The change of every key of a block, subscribed or not.
using TypeSurModificationBloc = void(TPublisher *AEmetteur, const TCheminEvenement &AEvenement,
                                     const void *AArgument);
void AbonnerModificationsBloc(bool AAbonner, TParametresBase &ABloc, const QStringList &ACles,
                              const TMethode<TypeSurModificationBloc> &ACallback);
