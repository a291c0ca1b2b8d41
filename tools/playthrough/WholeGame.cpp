/*
 * Builds the list of steps that author.cpp plays in order; a step's wait starts counting once the
 * step before it has acted. A pressed key stays down until its release step, so one press of right
 * can carry the boy through several levels. A death ends the run with exit code 1 unless the step
 * then waiting is a died() one, so the order of steps also decides which deaths are allowed.
 */
#include "tools/playthrough/Plan.h"

namespace kestrune::playthrough {

// Positions are from the level's start; the boy walks 5 units a second.
std::vector<Step> wholeGame() {
    Plan p;
    p.frames(240).tap("action").note("the title: a tap starts the game");
    p.frames(660).press("right").note("level 1: the boy takes input; the key raises him, then under the ceiling, up the slope");
    p.frames(230).tap("up").note("the running jump over the gap (the first key raised the seated boy)");
    p.frames(204).tap("up").note("onto the step");

    p.at(2, 20);
    p.shown("Pause Button").touch("Pause Button").note("level 2: pause");
    // A touch fails the run at once if its button can't be found, so the open menu is waited for
    // first.
    p.menu(true).touch("Back Button").note("and resume");
    p.menu(false);

    p.at(3, 2.7f).press("up").note("level 3, the climbing course: the 2.2 ledge");
    p.frames(60).release("up");
    p.at(3, 9.7f).press("up").note("the wall top");
    p.frames(60).release("up");
    p.at(3, 20.7f).press("up").note("the climb box");
    p.frames(60).release("up");
    p.at(3, 30.9f).release("right").press("up").note("the ladder to the ledge over it");
    p.frames(420).release("up").press("right");

    p.at(4, 1.5f).note("level 4, the death course: into the kill strip");
    // The limit is 1200 frames, 20 seconds at 60 a second. Right is let go here so that it isn't
    // still held when the boy is back.
    p.died().within(60 * 20).release("right");
    // This wait is met whenever the boy isn't dead, so it has to follow died().
    p.back().within(60 * 20).note("back at its check point");
    p.frames(90).press("right").note("now over the strip, across the slot, over the shaft, past the plate");
    p.at(4, 2.8f).tap("up");
    p.at(4, 19.2f).tap("up");

    p.at(6, 10);
    p.shown("Pause Button").touch("Pause Button").note("level 6: a level choice back to level 5 and forth again");
    p.menu(true).touch("Level Button 5");
    p.frames(150);
    p.shown("Back Button").touch("Back Button").note("at level 5's start: back to the game");
    p.menu(false);
    p.frames(120);
    p.shown("Pause Button").touch("Pause Button").note("pause again and choose level 6");
    p.menu(true).touch("Level Button 6");
    p.frames(150);
    p.shown("Back Button").touch("Back Button");
    p.menu(false);
    p.frames(120);

    p.at(8, 22).note("level 8: on into the blocking scorpion");
    p.died().within(60 * 20).release("right");
    p.back().within(60 * 20).note("back: in, out past the exit zone, in again ahead of the chase");
    p.frames(30).press("right");
    p.at(8, 20.4f).release("right").press("left");
    // From 20.4 back to 13.8 is 6.6 units, about 80 frames at walking speed.
    p.backTo(8, 13.8f).release("left").press("right");

    p.at(10, 2).note("level 10, the arrow course: onto the volley plate");
    p.died().within(60 * 20).release("right");
    p.back().within(60 * 20).note("back: over the plate and the crate, under the blade");
    p.frames(90).press("right");
    p.at(10, 4.4f).tap("up");
    p.at(10, 8.9f).tap("up");

    p.at(14, 0).release("right").note("level 14, the lever hall: the door lever and the crank");
    p.frames(30).press("right");
    p.frames(92).release("right");
    // Jump stays down for 30 + 450 + 10 = 490 frames, all through the walk right.
    p.frames(12).press("jump");
    p.frames(30).press("right");
    p.frames(450).release("right");
    p.frames(10).release("jump");
    p.frames(30).press("right");
    p.frames(604).release("right");
    p.frames(12).press("jump");
    p.frames(20).press("up");
    p.frames(200).release("up");
    p.frames(10).release("jump");
    p.frames(30).press("right");

    p.at(15, 47.9f).tap("up").note("level 15: the jump over the arrow row");

    p.at(16, 67.4f).release("right").note("level 16: the cart pushed through the door, a hop as it rolls back");
    // Up is held 2 + 28 = 30 frames, with right joining it after 2.
    p.frames(10).press("up");
    p.frames(2).press("right");
    p.frames(28).release("up");

    p.at(19, 120).release("right").note("level 19: on the last shelf, before the Queen");
    return std::move(p).steps();
}

} // namespace kestrune::playthrough
