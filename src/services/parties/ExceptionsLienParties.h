#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/serialisation/ExceptionSerialisable.h"

#include <QList>
#include <QString>

#include <cstdint>

class TBaseViVur;
class TXiClientServeur_;

// The refusals of links between class parts. The message is the refusal's text followed by
// " (" + part 1 + " et " + part 2 + ")". Stored form: the message, the class-part table's
// class name, then the two parts as their persistent identifiers (0 stays 0), read back as
// row numbers of that table in the reading context's base.
class EErreurLienParties : public EExceptionSerialisable {
public:
    explicit EErreurLienParties(const QString &AMessage = QString());
    EErreurLienParties(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2,
                       const QString &ATexte);

    uint32_t Partie1() const { return FPartie1; }
    uint32_t Partie2() const { return FPartie2; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EErreurLienParties, EExceptionSerialisable)

protected:
    // The table of the numbers once read back, or the base's when raised here.
    TXiClientServeur_ *FParties = nullptr;

private:
    uint32_t FPartie1 = 0;
    uint32_t FPartie2 = 0;
};

// A refusal of a fixed text, raised with the base and the two parts.
#define TAV_ERREUR_LIEN(CLASSE, PARENT)                                                            \
    class CLASSE : public PARENT {                                                                 \
    public:                                                                                        \
        explicit CLASSE(const QString &AMessage = QString()) : PARENT(AMessage) {}                 \
        CLASSE(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2);                     \
        TAV_CLASSE_EXCEPTION_SERIALISABLE(CLASSE, PARENT)                                          \
    };

TAV_ERREUR_LIEN(EErreurLienPartiesMemePartie, EErreurLienParties)
TAV_ERREUR_LIEN(EErreurLienPartiespasMemeClasse, EErreurLienParties)
TAV_ERREUR_LIEN(EErreurLienPartiesGAEV, EErreurLienParties)
TAV_ERREUR_LIEN(EErreurLienPartiesGAPEleve, EErreurLienParties)
TAV_ERREUR_LIEN(EErreurSuppressionLienPartiesGAEV, EErreurLienParties)
TAV_ERREUR_LIEN(EErreurLienPartiesObligatoireSansGAEV, EErreurLienParties)
TAV_ERREUR_LIEN(EErreurLienPartiesInexistants, EErreurLienParties)
TAV_ERREUR_LIEN(EErreurLienPartiesAsymetrique, EErreurLienParties)
// Part 2 is 0.
TAV_ERREUR_LIEN(EErreurLienDefautPartie, EErreurLienParties)

#undef TAV_ERREUR_LIEN

// The refusals that name other rows (courses, groups): after the parts, the named table's
// class name and the count of rows, each as its identifier.
class EErreurLienPartiesAvecNumeros : public EErreurLienParties {
public:
    explicit EErreurLienPartiesAvecNumeros(const QString &AMessage = QString())
        : EErreurLienParties(AMessage) {}
    EErreurLienPartiesAvecNumeros(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2,
                                  const QString &ATexte, TXiClientServeur_ *ATable,
                                  const QList<uint32_t> &ANumeros);

    const QList<uint32_t> &Numeros() const { return FNumeros; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EErreurLienPartiesAvecNumeros, EErreurLienParties)

private:
    TXiClientServeur_ *FTable = nullptr;
    QList<uint32_t> FNumeros;
};

// Carries the groups the two parts share.
class EErreurLienPartiesGroupeCommun : public EErreurLienPartiesAvecNumeros {
public:
    explicit EErreurLienPartiesGroupeCommun(const QString &AMessage = QString())
        : EErreurLienPartiesAvecNumeros(AMessage) {}
    EErreurLienPartiesGroupeCommun(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2,
                                   const QList<uint32_t> &AGroupes);
    const QList<uint32_t> &Groupes() const { return Numeros(); }
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EErreurLienPartiesGroupeCommun, EErreurLienPartiesAvecNumeros)
};

// Carries course numbers.
class EErreurLienPartiesCours : public EErreurLienPartiesAvecNumeros {
public:
    explicit EErreurLienPartiesCours(const QString &AMessage = QString())
        : EErreurLienPartiesAvecNumeros(AMessage) {}
    EErreurLienPartiesCours(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2,
                            const QString &ATexte, const QList<uint32_t> &ACours);
    const QList<uint32_t> &Cours() const { return Numeros(); }
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EErreurLienPartiesCours, EErreurLienPartiesAvecNumeros)
};

#define TAV_ERREUR_LIEN_COURS(CLASSE)                                                              \
    class CLASSE : public EErreurLienPartiesCours {                                                \
    public:                                                                                        \
        explicit CLASSE(const QString &AMessage = QString())                                       \
            : EErreurLienPartiesCours(AMessage) {}                                                 \
        CLASSE(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2,                      \
               const QList<uint32_t> &ACours);                                                     \
        TAV_CLASSE_EXCEPTION_SERIALISABLE(CLASSE, EErreurLienPartiesCours)                         \
    };

TAV_ERREUR_LIEN_COURS(EErreurLienPartiesCoursNormauxCommuns)
TAV_ERREUR_LIEN_COURS(EErreurLienPartiesCoursNormauxSimultanes)

#undef TAV_ERREUR_LIEN_COURS

// Substitute or historical courses, each with the weeks of its conflict (one domain per
// course, in the same order), written after the courses.
class EErreurLienPartiesCoursSubstituts : public EErreurLienPartiesCours {
public:
    explicit EErreurLienPartiesCoursSubstituts(const QString &AMessage = QString())
        : EErreurLienPartiesCours(AMessage) {}
    EErreurLienPartiesCoursSubstituts(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2,
                                      const QString &ATexte, const QList<uint32_t> &ACours,
                                      const QList<TypeDomaine> &ASemaines);
    const QList<TypeDomaine> &Semaines() const { return FSemaines; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EErreurLienPartiesCoursSubstituts, EErreurLienPartiesCours)

private:
    QList<TypeDomaine> FSemaines;
};

#define TAV_ERREUR_LIEN_SUBSTITUTS(CLASSE)                                                         \
    class CLASSE : public EErreurLienPartiesCoursSubstituts {                                      \
    public:                                                                                        \
        explicit CLASSE(const QString &AMessage = QString())                                       \
            : EErreurLienPartiesCoursSubstituts(AMessage) {}                                       \
        CLASSE(const TBaseViVur &ABase, uint32_t APartie1, uint32_t APartie2,                      \
               const QList<uint32_t> &ACours, const QList<TypeDomaine> &ASemaines);                \
        TAV_CLASSE_EXCEPTION_SERIALISABLE(CLASSE, EErreurLienPartiesCoursSubstituts)               \
    };

TAV_ERREUR_LIEN_SUBSTITUTS(EErreurLienPartiesCoursSubstitutsCommuns)
TAV_ERREUR_LIEN_SUBSTITUTS(EErreurLienPartiesCoursSubstitutsSimultanes)

#undef TAV_ERREUR_LIEN_SUBSTITUTS

// Declares every class above, so that a caller rebuilds what the link service raised.
void DeclarerErreursLienParties();
