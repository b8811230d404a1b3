#pragma once

#include "data/net/InterfacesFichierNet.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QString>

class TClasseNetFormatter;

// The formatter classes of a kind of base: the one that writes, and the reading ones, asked in
// order; the first that recognises a file reads it.
class TListeNetFormatterClass : public TObjetInterfacable, public IListeNetFormatterClass {
    TAV_INTERFACES(TListeNetFormatterClass, TObjetInterfacable, IListeNetFormatterClass)
    TAV_CLASSE(TListeNetFormatterClass, TObjetInterfacable)
public:
    TListeNetFormatterClass(const TClasseNetFormatter *AEcriture,
                            const QList<const TClasseNetFormatter *> &ALecture);

    const TClasseNetFormatter *GetClasseEcriture() override { return FEcriture; }
    const QList<const TClasseNetFormatter *> &ClassesLecture() const { return FLecture; }
    // The first word is 0 in a stream of fewer than 2 bytes.
    const TClasseNetFormatter *ClasseQuiSaitLire(TStream *AFlux,
                                                 const QString &AExtension) override;
    // The file opened for reading without taking any lock, so that it reads whoever holds it.
    int32_t LireVersionFichier(const QString &ANomFichier, TypeVersion &AVersion,
                               TypeProduitOrlek &AProduit) override;

private:
    const TClasseNetFormatter *FEcriture;
    QList<const TClasseNetFormatter *> FLecture;
};

// The school base's list: writes with TNetFormatterVuz22; a file starting with 65535 is always
// taken by the third class, which comes before the sibling product's old single files.
class TListeNetFormatterClassVuz : public TListeNetFormatterClass {
    TAV_CLASSE(TListeNetFormatterClassVuz, TListeNetFormatterClass)
public:
    TListeNetFormatterClassVuz();
};
