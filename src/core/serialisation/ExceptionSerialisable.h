#pragma once

#include "core/serialisation/ObjetSerialisable.h"
#include "core/socle/Exceptions.h"

#include <exception>

// Base of the exceptions that cross a process boundary: written with the binary
// formatter (meta-information name, then the fields), read back by name through their
// instantiator and raised again with their own class (Relancer).
//
// A class reads back only once its meta-information has been declared
// (DeclarerMetaInfoClasse), from its unit's start-up.
class EExceptionSerialisable : public Exception, public TObjetSerialisableNonCompte {
public:
    explicit EExceptionSerialisable(const QString &AMessage = QString());

    static TClass ClassType();
    TClass ClasseObjet() const override { return ClassType(); }
    QString ClassName() const override { return ClassType()->ClassName(); }
    // Throws a copy of this exception as its own class.
    [[noreturn]] virtual void Relancer() const;

    // The message; descendants append their fields after their parent's.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

    // A TInstanciateurExceptionSerialisable making C with the empty message.
    template <class C> static void DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo);

    TAV_DETAIL_META_INFO_CLASSE(EExceptionSerialisable)
};

// In the body of a descendant CLASSE of the serialisable exception PARENT: its class
// reference, name, raise and meta-information. CLASSE is constructible from a message.
#define TAV_CLASSE_EXCEPTION_SERIALISABLE(CLASSE, PARENT)                                          \
public:                                                                                            \
    static TClass ClassType() {                                                                    \
        static const TMetaClasse c(u"" #CLASSE, PARENT::ClassType());                              \
        return &c;                                                                                 \
    }                                                                                              \
    TClass ClasseObjet() const override { return ClassType(); }                                    \
    QString ClassName() const override { return ClassType()->ClassName(); }                        \
    [[noreturn]] void Relancer() const override { throw *this; }                                   \
    TAV_DETAIL_META_INFO_CLASSE(CLASSE)

// Declares a serialisable exception without fields of its own.
#define TAV_EXCEPTION_SERIALISABLE(CLASSE, PARENT)                                                 \
    class CLASSE : public PARENT {                                                                 \
    public:                                                                                        \
        using PARENT::PARENT;                                                                      \
        TAV_CLASSE_EXCEPTION_SERIALISABLE(CLASSE, PARENT)                                          \
    };

class EExceptionSerialisableAvecTitre : public EExceptionSerialisable {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionSerialisableAvecTitre, EExceptionSerialisable)
public:
    explicit EExceptionSerialisableAvecTitre(const QString &AMessage = QString(),
                                             const QString &ATitre = QString());

    const QString &Titre() const { return FTitre; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QString FTitre;
};

// Stands for an exception of any other class, by its message and class name.
class EExceptionRendueSerialisable : public EExceptionSerialisable {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionRendueSerialisable, EExceptionSerialisable)
public:
    explicit EExceptionRendueSerialisable(const QString &AMessage = QString(),
                                          const QString &ANomClasseEnveloppee = QString());

    const QString &NomClasseEnveloppee() const { return FNomClasseEnveloppee; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QString FNomClasseEnveloppee;
};

class TInstanciateurExceptionSerialisable : public TInstanciateurParFabrique {
    TAV_CLASSE(TInstanciateurExceptionSerialisable, TInstanciateurParFabrique)
public:
    using TInstanciateurParFabrique::TInstanciateurParFabrique;
};

template <class C>
void EExceptionSerialisable::DeclarerInstanciateur(const TPtr<IMetaInfoClasse> &AMetaInfo) {
    AttacherInstanciateurParFabrique<TInstanciateurExceptionSerialisable>(
        AMetaInfo, C::ClassType(),
        []() -> IInterface * { return (new C(QString()))->CommeInterface(); });
}

// The bytes of the reply of a remote call that failed with AException: the exception
// itself when it is serialisable, otherwise an EExceptionRendueSerialisable of its
// message and class name; written in the complete form by a UTF-8 binary formatter
// carrying AContexte.
QByteArray SerialiserException(const std::exception &AException, const TPtr<IInterface> &AContexte);
// The exception those bytes stand for, for the caller to raise (Relancer); empty for
// "NIL". An object of another kind raises EInvalidCast.
TObjetPossede<EExceptionSerialisable> DeserialiserException(const QByteArray &AOctets,
                                                            const TPtr<IInterface> &AContexte);

// Declares the three classes above.
void DeclarerExceptionsSerialisables();
