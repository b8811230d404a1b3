/*
 * Declares the stored layouts of a message, from the current one back to the oldest, and the table
 * classes that read them. TDescriptionNetMessage, instantiated once per layout, supplies both the
 * references by genre and the value copies that the table classes rely on. The current layout is
 * copied in both directions, while the three older ones only have a copy towards memory. The
 * instantiator picks one of the table classes when a base is opened or made.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/communication/Message.h"

#include <QString>

#include <cstdint>
#include <type_traits>

// "MESSAGE": a message of the internal messaging, its sender in the table of his genre (the
// administration is nobody), from 2017 its context in the table of the context's kind.
struct TypeNetMessage {
    uint32_t Ident;
    TDateTime DateCreation;
    TDateTime DateEnvoi;
    QString Objet;
    QString Contenu;
    // Has no meaning without GenreEmetteur, which tells the table it belongs to: the same number
    // under two genres designates two different people.
    uint32_t IdentEmetteur;
    TypeGenreIndividuAuteur GenreEmetteur;
    QString IPEmetteur;
    QString AliasDestinataires;
    TypeStatutMessage Statut;
    TypeGenreMessage Genre;
    // Goes with Contexte in the same way as the sender's identifier goes with his genre; it stays
    // at 0 when the kind is CM_Aucun.
    uint32_t IdentContexte;
    TypeContexteMessage Contexte;
};
// Repeats the record's fields one by one for the storage layer; a field added to the structure but
// not here stays unknown to it. The two dates have a macro of their own.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMessage, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateEnvoi), TAV_CHAMP(Objet), TAV_CHAMP(Contenu),
                             TAV_CHAMP(IdentEmetteur), TAV_CHAMP(GenreEmetteur),
                             TAV_CHAMP(IPEmetteur), TAV_CHAMP(AliasDestinataires),
                             TAV_CHAMP(Statut), TAV_CHAMP(Genre), TAV_CHAMP(IdentContexte),
                             TAV_CHAMP(Contexte))

// Below 2017: no context.
struct TypeNetMessageAvant2017 {
    // An old layout describes data already written: its fields and their description must not
    // change when the current record does.
    uint32_t Ident;
    TDateTime DateCreation;
    TDateTime DateEnvoi;
    QString Objet;
    QString Contenu;
    uint32_t IdentEmetteur;
    TypeGenreIndividuAuteur GenreEmetteur;
    QString IPEmetteur;
    QString AliasDestinataires;
    TypeStatutMessage Statut;
    // Already the full genre, so it is read as it is, unlike the flag of the layout below 27.
    TypeGenreMessage Genre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMessageAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP_DATE(DateCreation), TAV_CHAMP_DATE(DateEnvoi),
                             TAV_CHAMP(Objet), TAV_CHAMP(Contenu), TAV_CHAMP(IdentEmetteur),
                             TAV_CHAMP(GenreEmetteur), TAV_CHAMP(IPEmetteur),
                             TAV_CHAMP(AliasDestinataires), TAV_CHAMP(Statut), TAV_CHAMP(Genre))

// Below 27: no sender's address; a chat was the only other kind (below 26 not even that).
struct TypeNetMessageAvant27 {
    uint32_t Ident;
    TDateTime DateCreation;
    TDateTime DateEnvoi;
    QString Objet;
    QString Contenu;
    uint32_t IdentEmetteur;
    TypeGenreIndividuAuteur GenreEmetteur;
    QString AliasDestinataires;
    TypeStatutMessage Statut;
    // Turned into a TypeGenreMessage on reading: GM_ContactVS when true, GM_Message otherwise.
    bool EstChat;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMessageAvant27, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateEnvoi), TAV_CHAMP(Objet), TAV_CHAMP(Contenu),
                             TAV_CHAMP(IdentEmetteur), TAV_CHAMP(GenreEmetteur),
                             TAV_CHAMP(AliasDestinataires), TAV_CHAMP(Statut), TAV_CHAMP(EstChat))

struct TypeNetMessageAvant26 {
    // Same as the layout below 27, minus the chat flag.
    uint32_t Ident;
    TDateTime DateCreation;
    TDateTime DateEnvoi;
    QString Objet;
    QString Contenu;
    uint32_t IdentEmetteur;
    TypeGenreIndividuAuteur GenreEmetteur;
    QString AliasDestinataires;
    TypeStatutMessage Statut;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMessageAvant26, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateEnvoi), TAV_CHAMP(Objet), TAV_CHAMP(Contenu),
                             TAV_CHAMP(IdentEmetteur), TAV_CHAMP(GenreEmetteur),
                             TAV_CHAMP(AliasDestinataires), TAV_CHAMP(Statut))

// The sender required, among the staff, the teachers, the guardians and the pupils; another
// genre reads and writes as 0 with "Article IndividuAuteur inexistant pour le genre". The
// context required, but none for CM_Aucun.
template <class TNet> struct TDescriptionNetMessage {
    // The sender, then from 2017 the context.
    static constexpr int NombreGenres = std::is_same_v<TNet, TypeNetMessage> ? 2 : 1;
    // The size depends on the layout, so the array has no general definition: a layout added
    // without its own specialisation would not link.
    static const TReferenceGenreVuz<TypeMessage, TNet> Genres[NombreGenres];
    // Works in both directions because the memory record and the stored ones use the same names
    // for these fields. It is limited to what the four layouts share; the address, the genre and
    // the context are left to the CopierValeurs overloads.
    template <class A, class B> static void CopierCommun(const A &ADe, B &AVers) {
        AVers.DateCreation = ADe.DateCreation;
        AVers.DateEnvoi = ADe.DateEnvoi;
        AVers.Objet = ADe.Objet;
        AVers.Contenu = ADe.Contenu;
        AVers.GenreEmetteur = ADe.GenreEmetteur;
        AVers.AliasDestinataires = ADe.AliasDestinataires;
        AVers.Statut = ADe.Statut;
    }
    // The overload is chosen by the type of the stored record, so a table class calls the right
    // conversion without testing the version.
    static void CopierValeurs(const TypeNetMessage &ADe, TypeMessage &AVers);
    // The only copy towards storage: no overload fills an older layout from memory.
    static void CopierValeurs(const TypeMessage &ADe, TypeNetMessage &AVers);
    // This overload and the next two must set the fields their layout lacks, since CopierCommun
    // does not touch them.
    static void CopierValeurs(const TypeNetMessageAvant2017 &ADe, TypeMessage &AVers);
    static void CopierValeurs(const TypeNetMessageAvant27 &ADe, TypeMessage &AVers);
    static void CopierValeurs(const TypeNetMessageAvant26 &ADe, TypeMessage &AVers);
};

// Each layout's references, defined with the stored form.
template <>
const TReferenceGenreVuz<TypeMessage, TypeNetMessage>
    TDescriptionNetMessage<TypeNetMessage>::Genres[2];
// A single entry, the sender: NombreGenres is 2 for TypeNetMessage only. Declaring the
// specialisations here keeps other sources from instantiating the general array.
template <>
const TReferenceGenreVuz<TypeMessage, TypeNetMessageAvant2017>
    TDescriptionNetMessage<TypeNetMessageAvant2017>::Genres[1];
template <>
const TReferenceGenreVuz<TypeMessage, TypeNetMessageAvant27>
    TDescriptionNetMessage<TypeNetMessageAvant27>::Genres[1];
template <>
const TReferenceGenreVuz<TypeMessage, TypeNetMessageAvant26>
    TDescriptionNetMessage<TypeNetMessageAvant26>::Genres[1];

// The current form, built on the base that uses the copies in both directions.
class TNetMessage : public TNetRelationGenreVuz<TypeMessage, TypeNetMessage,
                                                TDescriptionNetMessage<TypeNetMessage>> {
    TAV_CLASSE(TNetMessage, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Common base of the three older forms, on the socle's class for old layouts. The inherited
// constructors are named with their full arguments because the base depends on the template
// parameter, and its short name would not be found.
template <class TNetAncien>
class TNetMessageAncien : public TNetRelationGenreAncienneVuz<TypeMessage, TNetAncien,
                                                              TDescriptionNetMessage<TNetAncien>> {
public:
    using TNetRelationGenreAncienneVuz<
        TypeMessage, TNetAncien, TDescriptionNetMessage<TNetAncien>>::TNetRelationGenreAncienneVuz;
};
// A real class and not an alias, so that TAV_CLASSE gives this layout a class of its own for
// ClasseNetXi to designate. The same holds for the two that follow.
class TNetMessageAvant2017 : public TNetMessageAncien<TypeNetMessageAvant2017> {
    TAV_CLASSE(TNetMessageAvant2017, TNetViVur)
public:
    using TNetMessageAncien::TNetMessageAncien;
};
class TNetMessageAvant27 : public TNetMessageAncien<TypeNetMessageAvant27> {
    TAV_CLASSE(TNetMessageAvant27, TNetViVur)
public:
    using TNetMessageAncien::TNetMessageAncien;
};
class TNetMessageAvant26 : public TNetMessageAncien<TypeNetMessageAvant26> {
    TAV_CLASSE(TNetMessageAvant26, TNetViVur)
public:
    using TNetMessageAncien::TNetMessageAncien;
};

// Stored from 25 whatever the product.
struct TInstanciateurMessage {
    // The version of the base decides which of the four table classes is created; the table name
    // stays the same for all of them.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
